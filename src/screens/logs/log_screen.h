#pragma once
// The log screen (route "/logs"), reachable from the settings hub and, before sign-in, from the splash
// screen's failure view: the newest lines of the client's log or the background service's, followed live
// while the screen is open, a filter, a selection to copy, and the diagnostics export (saved where the user
// chooses in the desktop's file dialog, or in the downloads folder when the desktop has none).
//
//     LogScreenState state;                      // LogScreen.qml creates it
//     state.setFilterText("ostrel.vpn");
//     state.rowClicked(0, false); state.rowClicked(5, true);
//     state.copySelection();                     // the six lines to the clipboard

#include "common/base_state.h"
#include "screens/logs/log_lines_model.h"

#include <QCoroTask>

namespace ostrel {

class LogScreenState : public ostrel::BaseState {
    Q_OBJECT
    QML_ELEMENT
    // Which log shows: a LogScreenState::Log.
    Q_PROPERTY(int log READ log NOTIFY logChanged)
    Q_PROPERTY(ostrel::ListModelBase *lines READ lines CONSTANT)
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged)
    Q_PROPERTY(int currentRow READ currentRow NOTIFY selectionChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
    // What the empty list says: no lines yet, or none that match the filter; empty while lines show.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY emptyTextChanged)
    Q_PROPERTY(bool exporting READ isExporting NOTIFY exportingChanged)
    Q_PROPERTY(bool copiedNoticeShown READ isCopiedNoticeShown NOTIFY copiedNoticeShownChanged)

public:
    enum Log { Client, Service };
    Q_ENUM(Log)

    explicit LogScreenState(QObject *parent = nullptr);

    int log() const { return m_log; }
    ListModelBase *lines() { return &m_lines; }
    const LogLinesModel &lineModel() const { return m_lines; }
    QString filterText() const { return m_lines.filter(); }
    void setFilterText(const QString &text);
    int currentRow() const { return m_lines.currentRow(); }
    bool hasSelection() const { return m_lines.hasSelection(); }
    QString emptyText() const;
    bool isExporting() const { return m_exporting; }
    bool isCopiedNoticeShown() const { return m_copiedNoticeShown; }

    Q_INVOKABLE void showLog(int log);
    // A click on a row; with `extend` (Shift) the selection runs from the last clicked row.
    Q_INVOKABLE void rowClicked(int row, bool extend);
    // The arrow keys: the current row moves by `delta` rows (kept in the list); with `extend` the selection
    // grows.
    Q_INVOKABLE void moveCurrent(int delta, bool extend);
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void copySelection();
    Q_INVOKABLE void exportDiagnostics();

    // The waiting actions behind the buttons and the timer, for tests.
    QCoro::Task<> saveDiagnostics();
    QCoro::Task<> followLog();

signals:
    void logChanged();
    void filterTextChanged();
    void selectionChanged();
    void emptyTextChanged();
    void exportingChanged();
    void copiedNoticeShownChanged();
    // New lines came at the end of the list (the page keeps the newest in view when it showed the end).
    void linesAppended();

protected:
    void afterFirstFrame() override;
    void retranslate() override { emit emptyTextChanged(); }

private:
    QCoro::Task<> showCopiedNotice();
    void setExporting(bool exporting);

    Log m_log = Client;
    LogLinesModel m_lines;
    bool m_exporting = false;
    bool m_copiedNoticeShown = false;
};

} // namespace ostrel
