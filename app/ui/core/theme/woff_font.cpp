/*
 * Turns WOFF bytes into a plain sfnt font held in memory. It checks the header, inflates the
 * directory's tables into a vector, then writes the sfnt header, the table records and the table
 * bodies. The records hold offsets worked out before any body is written, so the two output loops
 * must agree on table order and padding.
 */
#include "ui/core/theme/woff_font.h"

#include <QtEndian>
#include <vector>

namespace {

constexpr quint32 woffSignature = 0x774F4646; // "wOFF"
constexpr qsizetype woffHeaderSize = 44;
constexpr qsizetype woffEntrySize = 20;
constexpr qsizetype sfntHeaderSize = 12;
constexpr qsizetype sfntRecordSize = 16;

// Does no bounds check: the caller must know that four bytes exist at `at`.
quint32 read32(const QByteArray& data, qsizetype at) {
    return qFromBigEndian<quint32>(data.constData() + at);
}

quint16 read16(const QByteArray& data, qsizetype at) {
    return qFromBigEndian<quint16>(data.constData() + at);
}

void append32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

void append16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToBigEndian(value, bytes);
    out.append(bytes, 2);
}

struct Table {
    quint32 tag;
    quint32 checksum;
    QByteArray data;
};

} // namespace

std::optional<QByteArray> sfntFromWoff(const QByteArray& woff) {
    if (woff.size() < woffHeaderSize || read32(woff, 0) != woffSignature)
        return std::nullopt;
    const quint32 flavor = read32(woff, 4);
    const quint16 count = read16(woff, 12);
    // Once the whole directory is known to fit, the entry reads below need no checks of their own.
    // Ten tables need 44 + 10 * 20 = 244 bytes.
    if (count == 0 || woffHeaderSize + qsizetype(count) * woffEntrySize > woff.size())
        return std::nullopt;

    std::vector<Table> tables;
    tables.reserve(count);
    for (qsizetype entry = woffHeaderSize; entry < woffHeaderSize + qsizetype(count) * woffEntrySize;
         entry += woffEntrySize) {
        const qsizetype offset = read32(woff, entry + 4);
        const qsizetype packed = read32(woff, entry + 8);
        const qsizetype plain = read32(woff, entry + 12);
        // Testing `offset` first keeps the subtraction from going negative.
        if (packed > plain || offset > woff.size() || packed > woff.size() - offset)
            return std::nullopt;
        QByteArray data;
        // Equal lengths mark a table stored without compression, so its bytes are not a zlib
        // stream.
        if (packed == plain) {
            data = woff.mid(offset, packed);
        } else {
            // qUncompress takes the inflated size first, big-endian, then the zlib stream.
            QByteArray stream;
            stream.reserve(4 + packed);
            append32(stream, quint32(plain));
            stream.append(woff.constData() + offset, packed);
            data = qUncompress(stream);
            // A failed inflate gives an empty array, which is caught here too.
            if (data.size() != plain)
                return std::nullopt;
        }
        tables.push_back({read32(woff, entry), read32(woff, entry + 16), std::move(data)});
    }

    // The sfnt directory: the tables in the WOFF's order (by tag), each at a four-byte boundary.
    quint16 searchPower = 1;
    quint16 selector = 0;
    // Finds the largest power of two within `count`. Ten tables give 8 and selector 3, so the
    // header gets 8 * 16 = 128 and (10 - 8) * 16 = 32.
    while (searchPower * 2 <= count) {
        searchPower *= 2;
        ++selector;
    }
    QByteArray sfnt;
    append32(sfnt, flavor);
    append16(sfnt, count);
    append16(sfnt, quint16(searchPower * sfntRecordSize));
    append16(sfnt, selector);
    append16(sfnt, quint16((count - searchPower) * sfntRecordSize));
    qsizetype offset = sfntHeaderSize + qsizetype(count) * sfntRecordSize;
    for (const Table& table : tables) {
        append32(sfnt, table.tag);
        append32(sfnt, table.checksum);
        append32(sfnt, quint32(offset));
        append32(sfnt, quint32(table.data.size()));
        // The record keeps the true length while the offset moves by the padded one: 5 bytes
        // advance it by 8.
        offset += (table.data.size() + 3) & ~qsizetype(3);
    }
    for (const Table& table : tables) {
        sfnt.append(table.data);
        // The outer remainder adds nothing to a table that already ends on a boundary.
        sfnt.append((4 - table.data.size() % 4) % 4, '\0');
    }
    return sfnt;
}
