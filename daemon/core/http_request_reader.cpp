/*
 * Gathers one request across calls to feed: readHead waits for the blank line that ends the head,
 * or gives TooLarge past the limit; parseHead then takes the method, path and body length, and
 * what is left in the buffer is the body. Once the state leaves Reading, later bytes are ignored.
 */
#include "core/http_request_reader.h"

#include <QList>

namespace ostrel::service {

void HttpRequestReader::feed(const QByteArray &bytes) {
    if (m_state != State::Reading) return;
    m_buffer += bytes;
    if (!m_headRead) readHead();
    if (m_state != State::Reading || !m_headRead) return;
    // After the head is removed the buffer holds only body bytes; without a Content-Length the
    // length stays 0, so any byte after the head makes the request Malformed.
    if (m_buffer.size() > m_bodyLength) {
        m_state = State::Malformed; // more than the request: nothing may follow on this connection
        return;
    }
    if (m_buffer.size() < m_bodyLength) return;
    m_request.body = m_buffer;
    m_state = State::Complete;
}

void HttpRequestReader::readHead() {
    const qsizetype end = m_buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        if (m_buffer.size() > maxHeadBytes) m_state = State::TooLarge;
        return;
    }
    if (end > maxHeadBytes) {
        m_state = State::TooLarge;
        return;
    }
    m_state = parseHead(m_buffer.left(end));
    // The four bytes are the blank line's CRLF pair; anything after them is the start of the body.
    m_buffer.remove(0, end + 4);
    m_headRead = true;
}

HttpRequestReader::State HttpRequestReader::parseHead(const QByteArray &head) {
    // Lines split on '\n' keep their '\r', which trimmed() removes below; a line without a colon,
    // an empty one too, makes the head Malformed.
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1.")) return State::Malformed;
    m_request.method = requestLine[0];
    const QByteArray &target = requestLine[1];
    const qsizetype query = target.indexOf('?');
    m_request.path = query < 0 ? target : target.left(query);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) return State::Malformed;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "transfer-encoding") return State::Malformed;
        if (name != "content-length") continue;
        bool ok = false;
        // With Content-Length given twice, each value is checked and the last one counts.
        m_bodyLength = value.toLongLong(&ok);
        if (!ok || m_bodyLength < 0) return State::Malformed;
        if (m_bodyLength > maxBodyBytes) return State::TooLarge;
    }
    return State::Reading;
}

} // namespace ostrel::service
