#include "pluginmetadata.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QtEndian>

#if QT_VERSION >= QT_VERSION_CHECK(5, 12, 0)
#include <QtCore/QCborMap>
#include <QtCore/QCborValue>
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
    QCborParserError error;
    const QCborValue metadata = QCborValue::fromCbor(
        QByteArray::fromRawData(raw + 4, int(qMin<qint64>(size - 4, INT_MAX))), &error);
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
                result.insert(QStringLiteral("debug"), bool(it.value().toInteger() & 1));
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
