#include "utils/tar_gz_archive.h"

#include <cstring>
#include <stdexcept>
#include <zlib.h>

namespace ostrel {

namespace {

constexpr qsizetype blockSize = 512;

// `value` in octal digits, right-aligned in a field of `width` bytes ended by a NUL.
void putOctal(char *field, qsizetype width, qint64 value) {
    const QByteArray digits = QByteArray::number(value, 8).rightJustified(width - 1, '0');
    std::memcpy(field, digits.constData(), width - 1);
}

QByteArray fileHeader(const QByteArray &name, qint64 size, qint64 modified) {
    QByteArray header(blockSize, '\0');
    char *block = header.data();
    std::memcpy(block, name.constData(), name.size()); // name
    putOctal(block + 100, 8, 0644);                    // mode
    putOctal(block + 108, 8, 0);                       // owner
    putOctal(block + 116, 8, 0);                       // group
    putOctal(block + 124, 12, size);
    putOctal(block + 136, 12, modified);
    block[156] = '0'; // a regular file
    std::memcpy(block + 257,
                "ustar\0"
                "00",
                8);
    // The checksum is counted with its own field as blanks.
    std::memset(block + 148, ' ', 8);
    unsigned checksum = 0;
    for (const char byte : header)
        checksum += static_cast<unsigned char>(byte);
    putOctal(block + 148, 7, checksum);
    return header;
}

QByteArray gzip(const QByteArray &data) {
    z_stream stream{};
    // 16 + 15: a gzip wrapper around a deflate stream with the largest window.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("Cannot start the compressor");
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("Cannot compress the archive");
    return out;
}

} // namespace

void TarGzArchive::addFile(const QString &name, const QByteArray &contents, const QDateTime &modified) {
    const QByteArray encodedName = name.toUtf8();
    if (encodedName.isEmpty() || encodedName.size() > 100 || encodedName.startsWith('/'))
        throw std::invalid_argument("An archive member needs a relative name of at most 100 bytes");
    m_tar += fileHeader(encodedName, contents.size(), modified.toSecsSinceEpoch());
    m_tar += contents;
    m_tar += QByteArray((blockSize - contents.size() % blockSize) % blockSize, '\0');
}

QByteArray TarGzArchive::compressed() const {
    // Two empty blocks end the archive.
    return gzip(m_tar + QByteArray(2 * blockSize, '\0'));
}

} // namespace ostrel
