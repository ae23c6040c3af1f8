#pragma once
// Reads one HTTP/1.1 request from the bytes of a connection as they arrive, within fixed limits: the
// head up to 8 kB, a body only with a Content-Length, of up to 64 kB (the client's bodies are a few
// hundred bytes). Chunked bodies are not taken.
//
//     HttpRequestReader reader;
//     reader.feed(socket.readAll());
//     if (reader.state() == HttpRequestReader::State::Complete) answer(reader.request());

#include <QByteArray>

namespace ostrel::service {

struct HttpRequestHead {
    QByteArray method;
    QByteArray path; // as sent, without a query
    QByteArray body;
};

class HttpRequestReader {
public:
    enum class State { Reading, Complete, Malformed, TooLarge };

    static constexpr qsizetype maxHeadBytes = 8 * 1024;
    static constexpr qsizetype maxBodyBytes = 64 * 1024;

    void feed(const QByteArray &bytes);
    State state() const { return m_state; }
    const HttpRequestHead &request() const { return m_request; }

private:
    void readHead();
    State parseHead(const QByteArray &head);

    State m_state = State::Reading;
    QByteArray m_buffer;
    bool m_headRead = false;
    qsizetype m_bodyLength = 0;
    HttpRequestHead m_request;
};

} // namespace ostrel::service
