#pragma once
// A stand-in for the English text catalogue with the few texts the shell's tests read.

#include <QHash>
#include <QTranslator>

namespace ostrel::test {

class EnglishCatalogue : public QTranslator {
public:
    explicit EnglishCatalogue(QHash<QString, QString> texts) : m_texts(std::move(texts)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *key, const char *, int) const override {
        return m_texts.value(QString::fromUtf8(key));
    }

private:
    QHash<QString, QString> m_texts;
};

} // namespace ostrel::test
