/*
 * Finds resource collections in the binary form rcc writes, embedded in a library's constant data,
 * and unpacks them into files. findRccCollections() searches the sections for the "qres" mark and
 * has readRccCollection() parse from each hit; that sets up a Walk, which follows the tree from
 * node 0, joins names into paths and copies out the files' bytes. Offsets within a collection
 * count from its mark. The header gives no total length, so the walk tracks the furthest byte it
 * reaches, and the search uses that to step over the collection.
 */
#include "rcccollection.h"

#include "bytereader.h"

#include <QtCore/QSet>

#include <algorithm>
#include <cstring>

namespace SkinBinary {
namespace {

const quint64 maxNodes = 1 << 20;
const int maxDepth = 64;

namespace flag {
const int zlib = 1, directory = 2, zstd = 4;
}

// State of one pass over a collection. `out` must be set before run(), as files and errors are
// written through it; the offsets and nodeSize come from the header.
struct Walk
{
    ByteReader in;
    quint64 tree = 0, data = 0, names = 0;
    quint64 nodeSize = 14;
    quint64 extent = 0;
    RccCollection *out = nullptr;

    // rcc writes its numbers big-endian whatever processor the library is for, so the byte order
    // is fixed here.
    Walk(const uchar *bytes, quint64 size) : in(bytes, size, true) { }

    bool fail(const QString &message)
    {
        out->error = message;
        return false;
    }

    void reach(quint64 end) { extent = qMax(extent, end); }

    bool name(quint64 nameOffset, QString *result)
    {
        bool ok = true;
        const quint64 at = names + nameOffset;
        const quint64 length = in.u16(at, &ok);
        // A name is a 16-bit length, a 32-bit hash (skipped) and UTF-16 units: "images" takes 2 +
        // 4 + 12 = 18 bytes. This check covers every unit the loop below reads.
        if (!ok || !in.contains(at + 6, length * 2))
            return fail(QStringLiteral("a file name lies outside the collection"));
        QString text(int(length), Qt::Uninitialized);
        for (quint64 i = 0; i < length; ++i)
            text[int(i)] = QChar(ushort(in.u16(at + 6 + i * 2, &ok)));
        reach(at + 6 + length * 2);
        *result = text;
        return true;
    }

    bool file(const QString &path, int flags, quint64 dataOffset)
    {
        bool ok = true;
        const quint64 at = data + dataOffset;
        const quint64 length = in.u32(at, &ok);
        if (!ok || !in.contains(at + 4, length))
            return fail(QStringLiteral("the bytes of %1 lie outside the collection").arg(path));
        reach(at + 4 + length);
        RccFile entry;
        entry.path = path;
        entry.flags = flags;
        const QByteArray stored(reinterpret_cast<const char *>(in.data() + at + 4), int(length));
        // One such file fails the whole collection; the files read before it stay in the list.
        if (flags & flag::zstd)
            return fail(QStringLiteral("%1 is compressed with zstd (rcc of Qt 5.13 or later), which Qt before "
                                       "5.13 cannot read")
                            .arg(path));
        // zlib data is stored as qCompress() writes it: the expected size,
        // then the stream.
        entry.data = (flags & flag::zlib) ? qUncompress(stored) : stored;
        // Empty data compresses to the four size bytes alone, so an empty result is a failure only
        // when a stream follows them.
        if ((flags & flag::zlib) && entry.data.isEmpty() && length > 4)
            return fail(QStringLiteral("%1 is zlib data that does not uncompress").arg(path));
        out->files.append(entry);
        return true;
    }

    // Depth-first over the tree with a stack of its own; a node met twice
    // (a cycle in a damaged tree) stops the walk.
    bool run()
    {
        struct Pending
        {
            quint64 node;
            QString path;
            int depth;
        };
        QList<Pending> stack;
        stack.append(Pending{0, QString(), 0});
        QSet<quint64> seen;
        while (!stack.isEmpty()) {
            const Pending current = stack.takeLast();
            // Since each node enters `seen` once, its size also bounds the nodes visited in all.
            if (seen.contains(current.node) || quint64(seen.size()) >= maxNodes)
                return fail(QStringLiteral("the collection's tree refers to a node twice"));
            seen.insert(current.node);
            bool ok = true;
            const quint64 at = tree + current.node * nodeSize;
            const quint64 nameOffset = in.u32(at, &ok);
            const int flags = int(in.u16(at + 4, &ok));
            const quint64 first = in.u32(at + 6, &ok);
            const quint64 second = in.u32(at + 10, &ok);
            // The fields read above take 14 bytes; nodeSize also takes in the timestamp that nodes
            // carry from version 2 on.
            if (!ok || !in.contains(at, nodeSize))
                return fail(QStringLiteral("the collection's tree lies outside the file"));
            reach(at + nodeSize);
            QString path = current.path;
            // Node 0 is the root, which adds nothing to the path, so paths start without a slash.
            if (current.node != 0) {
                QString part;
                if (!name(nameOffset, &part))
                    return false;
                path = path.isEmpty() ? part : path + QLatin1Char('/') + part;
            }
            // The last two fields depend on this flag. In a file's node `first` holds the locale,
            // which is not used, and `second` is the offset of its data; variants of a file for
            // several locales thus become entries with the same path.
            if (flags & flag::directory) {
                if (current.depth >= maxDepth)
                    return fail(QStringLiteral("the collection's folders nest deeper than %1").arg(maxDepth));
                // first: the number of children, second: the first child's node.
                if (first > maxNodes)
                    return fail(QStringLiteral("a folder of the collection claims %1 entries").arg(first));
                // Pushed from last to first so that they are taken in tree order: with first 3 and
                // second 1, nodes 3, 2, 1 go on the stack and 1 comes off next.
                for (quint64 child = first; child > 0; --child)
                    stack.append(Pending{second + child - 1, path, current.depth + 1});
            } else if (current.node == 0) {
                return fail(QStringLiteral("the collection's root is not a folder"));
            } else if (!file(path, flags, second)) {
                return false;
            }
        }
        return true;
    }
};

// "qres" inside other constant data (a string naming the format, say) is
// not a collection: a header has a known version and offsets inside the data.
bool looksLikeHeader(const uchar *data, quint64 size)
{
    const ByteReader in(data, size, true);
    bool ok = true;
    const quint64 version = in.u32(4, &ok);
    const quint64 tree = in.u32(8, &ok), bytes = in.u32(12, &ok), names = in.u32(16, &ok);
    // The header takes up the first 20 bytes, so a smaller offset would point back into it.
    return ok && version >= 1 && version <= 3 && tree < size && bytes < size && names < size && tree >= 20
        && names >= 20 && bytes >= 20;
}

} // namespace

QString RccCollection::root() const
{
    // Gives "images" for "images/button.png". Only the first file is looked at, so the result
    // speaks for the whole collection only if its files share one top folder.
    return files.isEmpty() ? QString() : files.first().path.section(QLatin1Char('/'), 0, 0);
}

RccCollection readRccCollection(const uchar *data, quint64 size)
{
    RccCollection collection;
    Walk walk(data, size);
    walk.out = &collection;
    bool ok = true;
    if (size < 20 || std::memcmp(data, "qres", 4) != 0) {
        collection.error = QStringLiteral("not a resource collection (no \"qres\")");
        return collection;
    }
    // The size test above already covers these four reads, so ok needs no check.
    collection.formatVersion = int(walk.in.u32(4, &ok));
    walk.tree = walk.in.u32(8, &ok);
    walk.data = walk.in.u32(12, &ok);
    walk.names = walk.in.u32(16, &ok);
    // The header counts as reached from the start; version 3 adds four bytes of flags to it.
    walk.extent = collection.formatVersion >= 3 ? 24 : 20;
    if (collection.formatVersion < 1 || collection.formatVersion > 3) {
        collection.error =
            QStringLiteral("the collection has the unknown format version %1").arg(collection.formatVersion);
        return collection;
    }
    walk.nodeSize = collection.formatVersion >= 2 ? 22 : 14;
    // rcc orders a folder's entries by the hash of their names, so they are sorted by path here.
    // After a failed walk the files found so far stay unsorted, beside the error.
    if (walk.run())
        std::sort(collection.files.begin(), collection.files.end(),
                  [](const RccFile &a, const RccFile &b) { return a.path < b.path; });
    collection.size = walk.extent;
    return collection;
}

QList<RccCollection> findRccCollections(const uchar *data, qint64 size, const QList<BinarySection> &sections)
{
    QList<RccCollection> found;
    for (const BinarySection &section : sections) {
        // Comparing size with what is left after offset avoids a sum that could wrap round.
        if (!section.constant || section.size < 20 || section.offset > quint64(size)
            || section.size > quint64(size) - section.offset)
            continue;
        const char *begin = reinterpret_cast<const char *>(data + section.offset);
        const char *end = begin + section.size;
        const char magic[] = "qres";
        for (const char *at = std::search(begin, end, magic, magic + 4); at != end;
             at = std::search(at + 1, end, magic, magic + 4)) {
            // The collection's length is not known yet, so the reader may go as far as the end of
            // the section.
            RccCollection collection = readRccCollection(reinterpret_cast<const uchar *>(at), quint64(end - at));
            if (!looksLikeHeader(reinterpret_cast<const uchar *>(at), quint64(end - at)))
                continue;
            collection.offset = quint64(reinterpret_cast<const uchar *>(at) - data);
            found.append(collection);
            // Steps to the collection's last byte, as the loop goes on from at + 1: a collection
            // of 500 bytes at 100 moves `at` to 599 and the search to 600. This keeps a "qres"
            // inside a file's data from being taken for another collection. A damaged collection
            // is still reported, but its size is not relied on.
            if (collection.error.isEmpty())
                at += qMax<quint64>(collection.size, 1) - 1;
        }
    }
    return found;
}

} // namespace SkinBinary
