#pragma once
// What every fuzz target shares. A target is one LLVMFuzzerTestOneInput: libFuzzer drives it in the clang
// build (scripts/fuzz), and replay_main.cpp feeds it the target's corpus in the normal build (ctest).
//
//     extern "C" int LLVMFuzzerInitialize(int *, char ***) { ostrel::fuzz::startQuietApplication(); return 0;
//     } extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
//         const QByteArray input = ostrel::fuzz::bytesOf(data, size);
//         ostrel::fuzz::expect(parse(input) == parse(print(parse(input))), "parsing what was printed");
//         return 0;
//     }

#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace ostrel::fuzz {

// The input as bytes, without copying.
inline QByteArray bytesOf(const uint8_t *data, size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}

// A rule the code under test promises. A broken one aborts, so that libFuzzer keeps the input as a finding
// and the corpus replay fails (the stack trace shows where).
void expect(bool holds, const char *rule);

// A QCoreApplication for the targets that need an event loop, with the diagnostic log silenced: every
// rejected input would write a line, and writing them costs more than reading the input.
void startQuietApplication();

} // namespace ostrel::fuzz
