#pragma once
// JSON text for tests written with single quotes, so that test data reads plainly and stays out of raw
// string literals (Qt 6.4's moc misreads raw strings holding quotes or "//" and silently drops the class).
//
//     server.on("POST", "/login", HttpResponse::json(js("{'success':true}")));

#include <QByteArray>

namespace ostrel::test {

inline QByteArray js(const char *text) { return QByteArray(text).replace('\'', '"'); }

} // namespace ostrel::test
