#pragma once
// Shared by the fuzz targets: every target is one LLVMFuzzerTestOneInput, built either with
// libFuzzer (the fuzz build) or with replay_main.cpp, which feeds it the saved corpus in the
// ordinary test suite.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace gaonfuzz {

inline QByteArray Bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Writes the input to one file of a private folder and returns its path; the readers under
// test take paths, as the program gives them.
QString InputFile(const QByteArray& bytes, const char* name);

// A broken promise of the code under test: stop at once, so the fuzzer keeps the input.
inline void Require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace gaonfuzz
