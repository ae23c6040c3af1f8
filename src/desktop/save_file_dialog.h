#pragma once
// The desktop's own dialog for choosing where a file is saved: the desktop portal's file chooser
// (org.freedesktop.portal.FileChooser) on the session bus, which current Linux desktops offer whether the
// client runs in a sandbox or not. The user may take as long as they like; the dialog is theirs, not ours.
//
//     const SaveFileChoice choice = co_await chooseSaveFile(title, "ostrel-diagnostics-2024-05-01.tar.gz");
//     if (choice.outcome == SaveFileChoice::Chosen) write(choice.path);

#include <QCoroTask>
#include <QString>

namespace ostrel {

struct SaveFileChoice {
    enum Outcome {
        Chosen,      // `path` is where the user wants the file
        Cancelled,   // the user closed the dialog
        Unavailable, // no desktop portal answered: there is no dialog to show
    };
    Outcome outcome = Unavailable;
    QString path;
};

// `title` heads the dialog; `suggestedName` is the file name it offers.
QCoro::Task<SaveFileChoice> chooseSaveFile(QString title, QString suggestedName);

} // namespace ostrel
