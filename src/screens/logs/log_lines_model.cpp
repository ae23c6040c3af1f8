/*
 * Keeps a log file's bytes in m_bytes and the start offset of each complete line in m_starts, and
 * maps filtered rows to line numbers through m_visible. open resets everything and reads from
 * scratch. follow reads the appended bytes with readMore, indexes only the lines completed since
 * m_complete and adds the matching ones as inserted rows. A line is decoded and split into time,
 * level and message only when a role asks for it. The selection is two row numbers, which reset
 * whenever the rows are rebuilt.
 */
#include "screens/logs/log_lines_model.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>

namespace ostrel {

namespace {

// A line the sink wrote: "2024-05-01T12:34:56.789+02:00 warning ostrel.vpn: message". The lines after the
// first of one message are indented by four blanks and carry no stamp.
struct LineParts {
    QString time;
    QString level;
    QString message;
};

bool isLevel(QStringView word) {
    return word == u"debug" || word == u"info" || word == u"warning" || word == u"critical" ||
           word == u"fatal";
}

LineParts partsOf(const QString &line) {
    const qsizetype stampEnd = line.indexOf(u' ');
    // A stamp needs its first blank at index 19 or later and 'T' at index 10; at(10) is in range
    // because a blank at 19 or later means the line has at least 20 characters.
    const bool stamped = stampEnd >= 19 && line.at(10) == u'T';
    // An unstamped line is a continuation: its four-blank indent is dropped, and it gets no time
    // or level.
    if (!stamped) return {{}, {}, line.startsWith(QStringLiteral("    ")) ? line.mid(4) : line};
    const qsizetype levelEnd = line.indexOf(u' ', stampEnd + 1);
    const QStringView level = QStringView(line).mid(stampEnd + 1, levelEnd - stampEnd - 1);
    // The time is the eight characters from index 11 (hh:mm:ss); when the second word is no known
    // level, everything after the stamp becomes the message.
    if (levelEnd < 0 || !isLevel(level)) return {line.mid(11, 8), {}, line.mid(stampEnd + 1)};
    return {line.mid(11, 8), level.toString(), line.mid(levelEnd + 1)};
}

} // namespace

LogLinesModel::LogLinesModel(QObject *parent) : ListModelBase(parent) {}

void LogLinesModel::open(const QString &path) {
    const int oldCount = rowCount();
    beginResetModel();
    m_path = path;
    m_bytes.clear();
    m_fileSize = 0;
    m_starts.clear();
    m_complete = 0;
    m_anchor = m_current = -1;
    readMore();
    indexLines(0);
    rebuildVisible();
    endResetModel();
    if (rowCount() != oldCount) emit countChanged();
    emit selectionChanged();
}

bool LogLinesModel::follow() {
    const QFileInfo file(m_path);
    const qint64 size = file.exists() ? file.size() : 0;
    // A file smaller than the last read was replaced, so the model is opened anew, and true is
    // returned because the rows were reset.
    if (size < m_fileSize) {
        open(m_path);
        return true;
    }
    if (size == m_fileSize || !readMore()) return false;
    QList<int> shown;
    // indexLines starts at m_complete, so an unfinished line kept from the previous read is
    // indexed once its newline arrives.
    for (const int line : indexLines(m_complete))
        if (matches(line)) shown << line;
    if (shown.isEmpty()) return false;
    beginInsertRows({}, rowCount(), rowCount() + int(shown.size()) - 1);
    m_visible += shown;
    endInsertRows();
    emit countChanged();
    return true;
}

bool LogLinesModel::readMore() {
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // A first read of a large file starts at its newest bytes, on the next line's start.
    const bool skipOlder = m_fileSize == 0 && file.size() > maxBytes;
    const qint64 from = skipOlder ? file.size() - maxBytes : m_fileSize;
    if (!file.seek(from)) return false;
    QByteArray read = file.readAll();
    m_fileSize = from + read.size();
    // Drops everything up to and including the first newline, the partial line the seek landed in;
    // with no newline, indexOf gives -1 and nothing is removed.
    if (skipOlder) read.remove(0, read.indexOf('\n') + 1);
    m_bytes += read;
    return !read.isEmpty();
}

QList<int> LogLinesModel::indexLines(qsizetype from) {
    QList<int> added;
    const char *bytes = m_bytes.constData();
    qsizetype start = from;
    while (start < m_bytes.size()) {
        const void *end = std::memchr(bytes + start, '\n', size_t(m_bytes.size() - start));
        if (!end) break;
        added << int(m_starts.size());
        m_starts << start;
        start = static_cast<const char *>(end) - bytes + 1;
    }
    m_complete = start;
    return added;
}

QByteArrayView LogLinesModel::lineBytes(int line) const {
    const qsizetype start = m_starts.at(line);
    const qsizetype end = line + 1 < m_starts.size() ? m_starts.at(line + 1) : m_complete;
    // The line ends one byte before the next line's start (or m_complete), which leaves out its
    // newline; e.g. starts 0 and 6 give bytes 0 to 4.
    return QByteArrayView(m_bytes.constData() + start, end - start - 1);
}

QString LogLinesModel::lineText(int line) const {
    return QString::fromUtf8(lineBytes(line));
}

bool LogLinesModel::matches(int line) const {
    return m_filter.isEmpty() || lineText(line).contains(m_filter, Qt::CaseInsensitive);
}

void LogLinesModel::setFilter(const QString &text) {
    if (text == m_filter) return;
    const int oldCount = rowCount();
    beginResetModel();
    m_filter = text;
    m_anchor = m_current = -1;
    rebuildVisible();
    endResetModel();
    if (rowCount() != oldCount) emit countChanged();
    emit selectionChanged();
}

void LogLinesModel::rebuildVisible() {
    m_visible.clear();
    m_visible.reserve(m_starts.size());
    for (int line = 0; line < m_starts.size(); ++line)
        if (matches(line)) m_visible << line;
}

std::pair<int, int> LogLinesModel::selectedRows() const {
    // No selection yields (-1, -2), an empty range, so the row loop in selectedText and the range
    // test in data select nothing.
    if (m_current < 0) return {-1, -2};
    return {std::min(m_anchor, m_current), std::max(m_anchor, m_current)};
}

void LogLinesModel::emitSelectionChange(int firstRow, int lastRow) {
    if (firstRow >= 0 && lastRow >= firstRow)
        emit dataChanged(index(firstRow), index(lastRow), {SelectedRole});
}

void LogLinesModel::select(int row, bool extend) {
    if (row < 0 || row >= rowCount()) return;
    const auto [oldFirst, oldLast] = selectedRows();
    if (!extend || m_anchor < 0) m_anchor = row;
    m_current = row;
    const auto [first, last] = selectedRows();
    // The repainted range spans the old and new runs together, so rows that left the run are
    // cleared too; e.g. anchor 3 and current 5, extended to 7, repaint rows 3 to 7.
    emitSelectionChange(oldFirst < 0 ? first : std::min(oldFirst, first), std::max(oldLast, last));
    emit selectionChanged();
}

void LogLinesModel::selectAll() {
    if (rowCount() == 0) return;
    m_anchor = 0;
    m_current = rowCount() - 1;
    emitSelectionChange(0, rowCount() - 1);
    emit selectionChanged();
}

void LogLinesModel::clearSelection() {
    const auto [first, last] = selectedRows();
    m_anchor = m_current = -1;
    emitSelectionChange(first, last);
    emit selectionChanged();
}

QString LogLinesModel::selectedText() const {
    const auto [first, last] = selectedRows();
    QStringList lines;
    for (int row = first; row <= last && row >= 0; ++row)
        lines << lineText(m_visible.at(row));
    return lines.join(u'\n');
}

int LogLinesModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_visible.size());
}

QVariant LogLinesModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const QString text = lineText(m_visible.at(index.row()));
    switch (role) {
    case TextRole:
        return text;
    case TimeRole:
        return partsOf(text).time;
    case LevelRole:
        return partsOf(text).level;
    case MessageRole:
        return partsOf(text).message;
    case SelectedRole: {
        const auto [first, last] = selectedRows();
        return index.row() >= first && index.row() <= last;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> LogLinesModel::roleNames() const {
    return {{TextRole, "text"},
            {TimeRole, "time"},
            {LevelRole, "level"},
            {MessageRole, "message"},
            {SelectedRole, "selected"}};
}

} // namespace ostrel
