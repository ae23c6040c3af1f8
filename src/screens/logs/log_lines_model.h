#pragma once
// The lines of one log file as a list, for the log screen: the file is read once into memory (its newest
// `maxBytes` when it is larger) and indexed by line, so that a log of several megabytes opens at once and
// the list builds rows only for the lines in view. follow() reads what was appended since; a file that
// shrank was rotated or replaced and is read anew. A filter keeps the lines that hold its text, in any case.
// The selection is one run of rows, from an anchor to the current row, as a list's selection with Shift.
//
// Roles: "text" (the whole line), "time" (hh:mm:ss of its stamp, or empty), "level" ("warning", ...,
// or empty), "message" (the line after its stamp and level), "selected".
//
//     LogLinesModel lines;
//     lines.open(logFilePath(LogName::Client));
//     lines.setFilter("ostrel.vpn");
//     lines.select(3, false); lines.select(7, true);
//     clipboard->setText(lines.selectedText());

#include "ui/list_model.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace ostrel {

class LogLinesModel : public ListModelBase {
    Q_OBJECT

public:
    static constexpr qint64 maxBytes = 16 * 1024 * 1024;

    explicit LogLinesModel(QObject *parent = nullptr);

    // Reads `path` anew; a missing file shows no lines (and is looked for again by follow()).
    void open(const QString &path);
    // Adds the lines appended since the last read; true when the rows changed.
    bool follow();

    void setFilter(const QString &text);
    QString filter() const { return m_filter; }
    // The number of lines of the file read, whether or not the filter shows them.
    int lineCount() const { return int(m_starts.size()); }

    // Makes `row` the current row; with `extend` the selection runs from the anchor to it, otherwise it is
    // that row alone. Rows outside the list are ignored.
    void select(int row, bool extend);
    void selectAll();
    void clearSelection();
    bool hasSelection() const { return m_current >= 0; }
    int currentRow() const { return m_current; }
    // The selected lines as the file has them, one per line.
    QString selectedText() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void selectionChanged();

private:
    enum Role { TextRole = Qt::UserRole, TimeRole, LevelRole, MessageRole, SelectedRole };

    QByteArrayView lineBytes(int line) const;
    QString lineText(int line) const;
    bool matches(int line) const;
    // Reads the rest of the file from m_fileSize on; false when nothing could be read.
    bool readMore();
    // Indexes the complete lines of m_bytes from `from` on; the new lines' indices.
    QList<int> indexLines(qsizetype from);
    void rebuildVisible();
    void emitSelectionChange(int firstRow, int lastRow);
    std::pair<int, int> selectedRows() const;

    QString m_path;
    QString m_filter;
    QByteArray m_bytes;    // what was read: complete lines, then an unfinished one
    qint64 m_fileSize = 0; // the file's size when last read
    QList<qsizetype> m_starts;
    qsizetype m_complete = 0; // where the complete lines of m_bytes end
    QList<int> m_visible;     // the lines the filter shows, as rows
    int m_anchor = -1;
    int m_current = -1;
};

} // namespace ostrel
