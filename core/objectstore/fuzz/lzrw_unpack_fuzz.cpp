// Fuzz target of the LZRW1/KH unpacker on its own: any bytes as a packed container and as one block
// body, which may fail but never read or write out of bounds; and any bytes packed as one chunk must
// unpack to themselves.
#include "core/objectstore/list_packer.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace objectstore::detail;
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));
    QByteArray out;
    QString error;
    UnpackImage(input, out, error);

    out.clear();
    DecompressBlock(input, out, error);

    const QByteArrayView chunk = input.first(std::min<qsizetype>(input.size(), cPackerChunkSize));
    QByteArray back;
    if (!DecompressBlock(CompressChunk(chunk), back, error) || back != chunk)
        std::abort(); // packing and unpacking must be exact
    return 0;
}

// Seeds: a container of a text with repeats and runs, and the block of a short text.
extern "C" void VyxFuzzerSeeds(void (*add)(const std::uint8_t*, std::size_t))
{
    using namespace objectstore::detail;
    QByteArray text;
    for (int i = 0; i < 3000; ++i)
        text += QByteArray("Schraube ") + QByteArray::number(i % 17) + QByteArray(i % 5, '0');
    for (const QByteArray& seed :
         {PackImage(text), CompressChunk("abcabcabcabc xyz"), PackImage(QByteArray())})
        add(reinterpret_cast<const std::uint8_t*>(seed.constData()), std::size_t(seed.size()));
}
