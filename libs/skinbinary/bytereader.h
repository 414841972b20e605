#ifndef SKINBINARY_BYTEREADER_H
#define SKINBINARY_BYTEREADER_H

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

namespace SkinBinary {

// Bounds-checked reads of integers and strings from a file image: every read
// past the end fails instead of reading out of bounds, so absurd header
// values from a damaged file come back as errors.
class ByteReader
{
public:
    ByteReader(const uchar *data, quint64 size, bool bigEndian = false)
        : m_data(data), m_size(size), m_bigEndian(bigEndian)
    {
    }

    quint64 size() const { return m_size; }
    const uchar *data() const { return m_data; }

    bool contains(quint64 offset, quint64 length) const { return offset <= m_size && length <= m_size - offset; }

    bool read(quint64 offset, int width, quint64 *value) const
    {
        if (!contains(offset, quint64(width)))
            return false;
        quint64 result = 0;
        for (int i = 0; i < width; ++i) {
            const int index = m_bigEndian ? i : width - 1 - i;
            result = (result << 8) | m_data[offset + quint64(index)];
        }
        *value = result;
        return true;
    }

    quint64 u8(quint64 offset, bool *ok) const { return value(offset, 1, ok); }
    quint64 u16(quint64 offset, bool *ok) const { return value(offset, 2, ok); }
    quint64 u32(quint64 offset, bool *ok) const { return value(offset, 4, ok); }
    quint64 u64(quint64 offset, bool *ok) const { return value(offset, 8, ok); }

    // A NUL-terminated string starting at `offset`, at most `limit` bytes;
    // sets *ok to false when it runs off the end or past the limit.
    QByteArray cString(quint64 offset, quint64 limit, bool *ok) const
    {
        if (offset >= m_size) {
            *ok = false;
            return QByteArray();
        }
        const quint64 end = qMin(m_size, offset + qMin(limit, m_size - offset));
        for (quint64 at = offset; at < end; ++at) {
            if (m_data[at] == 0)
                return QByteArray(reinterpret_cast<const char *>(m_data + offset), int(at - offset));
        }
        *ok = false;
        return QByteArray();
    }

private:
    // Accumulates failure in *ok, so a run of reads is checked once.
    quint64 value(quint64 offset, int width, bool *ok) const
    {
        quint64 result = 0;
        if (!read(offset, width, &result))
            *ok = false;
        return result;
    }

    const uchar *m_data;
    quint64 m_size;
    bool m_bigEndian;
};

} // namespace SkinBinary

#endif
