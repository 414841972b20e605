#include "pluginmetadata.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QtEndian>

#if QT_VERSION >= QT_VERSION_CHECK(5, 12, 0)
#include <QtCore/QCborMap>
#include <QtCore/QCborStreamReader>
#include <QtCore/QCborValue>
#include <QtCore/QVarLengthArray>
#endif

#include <climits>
#include <cstring>

namespace clientframework {
namespace {

const char marker[] = "QTMETADATA "; // and ' ' (binary JSON) or '!' (CBOR)
const int markerLength = 12;

bool fail(QString *reason, const QString &text)
{
    *reason = text;
    return false;
}

QString tooDeep()
{
    return QStringLiteral("the metadata nests deeper than %1 levels").arg(maxMetaDataDepth);
}

QString tooLarge()
{
    return QStringLiteral("the metadata holds more than %1 values or %2 MiB of text")
        .arg(maxMetaDataValues)
        .arg(maxMetaDataBytes >> 20);
}

// Qt's readers of both formats recurse once per level and expand what they
// read into objects, so a small block can exhaust the stack (tens of thousands
// of levels) or the memory and time (binary JSON may point many values at the
// same container, which multiplies with every level). These walks go over
// the block the way Qt's readers will, with bounded depth and work, before
// Qt is given it. Anything they cannot read is left for Qt to reject.

// Binary JSON containers: a size word, a word of the object bit (bit 0) and
// the element count, and the offset of a table of one word per element:
// the values of an array; for an object, offsets of entries, each a value
// followed by its key. A value word holds the type (bits 0-2), the Latin-1
// bit (3), the Latin-1 key bit (4) and an offset from its container (5-31).
class BinaryJsonWalk
{
public:
    BinaryJsonWalk(const uchar *data, qint64 size) : m_data(data), m_size(size) { }

    // The reason when the root container exceeds a bound, else empty.
    QString check()
    {
        container(0, 1);
        return m_reason;
    }

private:
    enum : quint32 { StringType = 3, ArrayType = 4, ObjectType = 5 };

    // Positions are offsets into the block; what lies past its end reads as 0.
    quint32 word(qint64 at) const { return at >= 0 && at + 4 <= m_size ? qFromLittleEndian<quint32>(m_data + at) : 0; }

    // The bytes a string at `at` spans, as far as the block reaches.
    qint64 stringBytes(qint64 at, bool latin1) const
    {
        if (at >= m_size)
            return 0;
        const qint64 bytes = latin1 ? (at + 2 <= m_size ? 2 + qFromLittleEndian<quint16>(m_data + at) : 0)
                                    : 4 + 2 * qint64(word(at));
        return qMin(bytes, m_size - at);
    }

    // Counts one value and its bytes.
    bool visit(qint64 bytes)
    {
        m_bytes += bytes;
        if (++m_values <= maxMetaDataValues && m_bytes <= maxMetaDataBytes)
            return true;
        m_reason = tooLarge();
        return false;
    }

    bool container(qint64 base, int depth)
    {
        if (depth > maxMetaDataDepth) {
            m_reason = tooDeep();
            return false;
        }
        // Reading a container goes over its header and table, not over what
        // it holds: that is counted where it is visited.
        const bool isObject = word(base + 4) & 1;
        const qint64 length = word(base + 4) >> 1;
        if (!visit(qMin(12 + 4 * length, m_size - base)))
            return false;
        const qint64 table = base + word(base + 8);
        for (qint64 i = 0; i < length && table + 4 * i + 4 <= m_size; ++i) {
            const quint32 slot = word(table + 4 * i);
            if (!isObject) {
                if (!value(base, slot, depth))
                    return false;
                continue;
            }
            // An entry: its value word, then the key.
            const qint64 entry = base + slot;
            const quint32 entryValue = word(entry);
            if (!visit(stringBytes(entry + 4, entryValue & 0x10)) || !value(base, entryValue, depth))
                return false;
        }
        return true;
    }

    bool value(qint64 base, quint32 value, int depth)
    {
        const quint32 type = value & 7;
        const qint64 at = base + (value >> 5);
        if (at == base || at >= m_size)
            return true;
        if (type == StringType)
            return visit(stringBytes(at, value & 8));
        if (type == ArrayType || type == ObjectType)
            return container(at, depth + 1);
        return true;
    }

    const uchar *m_data;
    const qint64 m_size;
    qint64 m_values = 0;
    qint64 m_bytes = 0;
    QString m_reason;
};

// Binary JSON: "qbjs", format version 1, then the root value whose first
// word is its size.
bool parseBinaryJson(const char *raw, qint64 size, QJsonObject *document, QString *reason)
{
    const qint64 headerSize = 8;
    if (size < headerSize + 4 || std::memcmp(raw, "qbjs", 4) != 0)
        return fail(reason, QStringLiteral("the metadata block is not Qt binary JSON"));
    const quint32 rootSize = qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(raw + headerSize));
    if (rootSize > quint64(size - headerSize))
        return fail(reason, QStringLiteral("the metadata block is cut short"));
    const QByteArray bytes(raw, int(headerSize + rootSize));
    const uchar *root = reinterpret_cast<const uchar *>(bytes.constData()) + headerSize;
    const QString bound = BinaryJsonWalk(root, rootSize).check();
    if (!bound.isEmpty())
        return fail(reason, bound);
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    // Qt's own reader of the format, deprecated in Qt 5.15 only because Qt
    // itself moved to CBOR; plugins built with Qt 5.9 still carry it.
    const QJsonDocument parsed = QJsonDocument::fromBinaryData(bytes, QJsonDocument::Validate);
    QT_WARNING_POP
    if (!parsed.isObject())
        return fail(reason, QStringLiteral("the binary JSON metadata is malformed"));
    *document = parsed.object();
    return true;
}

#if QT_VERSION >= QT_VERSION_CHECK(5, 12, 0)
// Steps over a text or byte string chunk by chunk; false if a chunk claims
// more bytes than the block has left. QCborStreamReader and QCborValue
// allocate what a chunk claims before they read it.
bool skipString(QCborStreamReader *reader, qint64 blockSize)
{
    QByteArray chunk;
    for (;;) {
        const qint64 size = reader->currentStringChunkSize();
        if (size > blockSize - reader->currentOffset())
            return false;
        if (size < 0)
            return true; // the end, or an error for QCborValue to report
        chunk.resize(int(size));
        const auto read = reader->readStringChunk(chunk.data(), size);
        if (read.status != QCborStreamReader::Ok)
            return true;
    }
}

// The reason when the CBOR item at the start of `bytes` exceeds a bound,
// else empty. A walk without recursion; a tag counts as a level, since it
// wraps the item after it.
QString checkCborBounds(const QByteArray &bytes)
{
    QCborStreamReader reader(bytes);
    QVarLengthArray<bool, 64> open; // per level: a tag (true) or a container
    qint64 values = 0;
    for (;;) {
        if (reader.lastError() != QCborError::NoError)
            return QString(); // for QCborValue to report
        if (!open.isEmpty() && !open.last() && !reader.hasNext()) {
            if (!reader.leaveContainer())
                return QString();
            open.removeLast();
        } else {
            if (++values > maxMetaDataValues)
                return tooLarge();
            if (reader.isTag() || reader.isArray() || reader.isMap()) {
                const bool tag = reader.isTag();
                if (open.size() == maxMetaDataDepth)
                    return tooDeep();
                if (!(tag ? reader.next() : reader.enterContainer()))
                    return QString();
                open.append(tag);
                continue;
            }
            if (reader.isString() || reader.isByteArray()) {
                if (!skipString(&reader, bytes.size()))
                    return QStringLiteral("the CBOR metadata is malformed: a string runs past the end of the block");
            } else if (!reader.next()) {
                return QString();
            }
        }
        // An item ended, and with it the tags around it.
        while (!open.isEmpty() && open.last())
            open.removeLast();
        if (open.isEmpty())
            return QString();
    }
}

// CBOR: a metadata format version (0), the Qt major and minor version, the
// architecture requirements (bit 0: debug build), then a map whose integer
// keys stand for Qt's key names.
bool parseCbor(const char *raw, qint64 size, QJsonObject *document, QString *reason)
{
    if (size < 4)
        return fail(reason, QStringLiteral("the metadata block is cut short"));
    const uchar *header = reinterpret_cast<const uchar *>(raw);
    if (header[0] != 0)
        return fail(reason, QStringLiteral("the metadata block has the unknown format version %1").arg(header[0]));
    const QByteArray bytes = QByteArray::fromRawData(raw + 4, int(qMin<qint64>(size - 4, INT_MAX)));
    const QString bound = checkCborBounds(bytes);
    if (!bound.isEmpty())
        return fail(reason, bound);
    QCborParserError error;
    const QCborValue metadata = QCborValue::fromCbor(bytes, &error);
    if (error.error != QCborError::NoError)
        return fail(reason, QStringLiteral("the CBOR metadata is malformed: %1").arg(error.errorString()));
    if (!metadata.isMap())
        return fail(reason, QStringLiteral("the CBOR metadata is not a map"));

    QJsonObject result;
    result.insert(QStringLiteral("version"), int(header[1]) << 16 | int(header[2]) << 8);
    result.insert(QStringLiteral("debug"), bool(header[3] & 1));
    result.insert(QStringLiteral("archreq"), int(header[3]));
    const QCborMap map = metadata.toMap();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        QString key;
        if (it.key().isInteger()) {
            switch (it.key().toInteger()) {
            case 1: // architecture requirements again, as in the header
                // toInteger() of a double out of range is undefined.
                result.insert(QStringLiteral("debug"), it.value().isInteger() && (it.value().toInteger() & 1));
                key = QStringLiteral("archreq");
                break;
            case 2:
                key = QStringLiteral("IID");
                break;
            case 3:
                key = QStringLiteral("className");
                break;
            case 4:
                key = QStringLiteral("MetaData");
                break;
            case 5:
                key = QStringLiteral("URI");
                break;
            default:
                break; // keys of later Qt versions
            }
        } else {
            key = it.key().toString();
        }
        if (!key.isEmpty())
            result.insert(key, it.value().toJsonValue());
    }
    *document = result;
    return true;
}
#endif

} // namespace

bool parsePluginMetaDataBlock(const char *block, qint64 size, QJsonObject *document, QString *reason)
{
    if (size < markerLength || std::memcmp(block, marker, markerLength - 1) != 0)
        return fail(reason, QStringLiteral("the metadata block does not start with the QTMETADATA marker"));
    const char kind = block[markerLength - 1];
    const char *raw = block + markerLength;
    const qint64 rest = size - markerLength;
    if (kind == ' ')
        return parseBinaryJson(raw, rest, document, reason);
    if (kind == '!') {
#if QT_VERSION >= QT_VERSION_CHECK(5, 12, 0)
        return parseCbor(raw, rest, document, reason);
#else
        return fail(reason,
                    QStringLiteral("its metadata is in the format of Qt 5.13 and later, "
                                   "which this Qt cannot read"));
#endif
    }
    return fail(reason, QStringLiteral("the metadata block is in an unknown format"));
}

bool readPluginMetaData(const uchar *data, qint64 size, LibraryFormat format, QJsonObject *document, QString *reason)
{
    const QByteArray sectionName = format == LibraryFormat::PortableExecutable ? QByteArrayLiteral(".qtmetad")
                                                                               : QByteArrayLiteral(".qtmetadata");
    const LibrarySection section = findLibrarySection(data, size, format, sectionName);
    if (section.found)
        return parsePluginMetaDataBlock(reinterpret_cast<const char *>(data + section.offset), qint64(section.size),
                                        document, reason);
    // Qt reads ELF plugins from the section alone; other formats may keep the
    // block among their constant data.
    if (format == LibraryFormat::Elf || size < markerLength)
        return fail(reason, QStringLiteral("it carries no Qt plugin metadata"));
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                     int(qMin<qint64>(size, INT_MAX)));
    int at = bytes.indexOf(QByteArray(marker, markerLength - 1));
    while (at >= 0) {
        const char kind = bytes.at(qMin(at + markerLength - 1, bytes.size() - 1));
        if (kind == ' ' || kind == '!')
            return parsePluginMetaDataBlock(bytes.constData() + at, bytes.size() - at, document, reason);
        at = bytes.indexOf(QByteArray(marker, markerLength - 1), at + 1);
    }
    return fail(reason, QStringLiteral("it carries no Qt plugin metadata"));
}

} // namespace clientframework
