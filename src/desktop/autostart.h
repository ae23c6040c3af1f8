#pragma once
// Launch at login: an XDG autostart entry ($XDG_CONFIG_HOME/autostart/ostrel.desktop) that starts this
// program hidden in the tray. The file is the only record: the settings switch reads it back, so an entry
// removed or turned off by the desktop's own start-up tool shows as off.
//
//     Autostart autostart;
//     if (Autostart::isSupported()) autostart.setEnabled(true);

#include <QString>

namespace ostrel {

class Autostart {
public:
    // The user's autostart folder, and this program.
    Autostart();
    Autostart(QString folder, QString program);

    // Only Linux has its platform layer for now.
    static bool isSupported();

    QString entryPath() const;
    // The entry exists and is not turned off (Hidden=true).
    bool isEnabled() const;
    // Writes or removes the entry; false (and logged) when the file could not be changed.
    bool setEnabled(bool enabled) const;
    // The entry's text.
    QString entryText() const;

private:
    QString m_folder;
    QString m_program;
};

} // namespace ostrel
