#pragma once

#include <QLibrary>
#include <QList>
#include <QString>

#include <cstdint>

namespace kevo::platform {

// chmlib, the library that reads compiled HTML help (.chm) files, loaded at run time. Its C
// interface is declared here, so the program builds without the library's headers and runs
// without the library (then nothing is resolved).
class ChmLibrary {
public:
    struct chmFile; // opaque handle of an opened file

    static constexpr int CHM_MAX_PATHLEN = 512;
    struct chmUnitInfo {
        std::uint64_t start;
        std::uint64_t length;
        int space;
        int flags;
        char path[CHM_MAX_PATHLEN + 1];
    };
    static constexpr int CHM_RESOLVE_SUCCESS = 0;
    static constexpr int CHM_ENUMERATE_NORMAL = 1;
    static constexpr int CHM_ENUMERATE_FILES = 8;
    static constexpr int CHM_ENUMERATOR_FAILURE = 0;
    static constexpr int CHM_ENUMERATOR_CONTINUE = 1;
    static constexpr int CHM_ENUMERATOR_SUCCESS = 2;

    using chm_open_t = chmFile *(*)(const char *filename);
    using chm_close_t = void (*)(chmFile *h);
    using chm_resolve_object_t = int (*)(chmFile *h, const char *objPath, chmUnitInfo *ui);
    using chm_retrieve_object_t = std::int64_t (*)(chmFile *h, chmUnitInfo *ui, unsigned char *buf,
                                                   std::uint64_t addr, std::int64_t len);
    using CHM_ENUMERATOR = int (*)(chmFile *h, chmUnitInfo *ui, void *context);
    using chm_enumerate_t = int (*)(chmFile *h, int what, CHM_ENUMERATOR e, void *context);

    // The library's name for the dynamic linker.
    static QString soname() { return QStringLiteral("libchm.so.1"); }

    // Where the dynamic linker finds the library named `name` (a file name it searches for, or
    // a path), as the path of the file it would load; empty when it finds none.
    static QString locate(const QString &name = soname());

    // The version numbers that the real file name of a shared library carries after ".so."
    // (symbolic links followed): libchm.so.1 -> libchm.so.1.0.0 gives {1, 0, 0}. Empty when
    // the file does not exist or its name carries no numbers.
    static QList<quint16> fileVersionNumbers(const QString &path);

    ChmLibrary() = default;
    ~ChmLibrary();
    ChmLibrary(const ChmLibrary &) = delete;
    ChmLibrary &operator=(const ChmLibrary &) = delete;

    // Loads the library file and resolves its entry points by name; an entry point that does
    // not resolve stays null. False when the file cannot be loaded.
    bool load(const QString &path);
    void unload();
    bool isLoaded() const { return m_library.isLoaded(); }
    // Every entry point that reading a file needs is there.
    bool isComplete() const;
    QString fileName() const { return m_library.fileName(); }

    chm_open_t chm_open = nullptr;
    chm_close_t chm_close = nullptr;
    chm_resolve_object_t chm_resolve_object = nullptr;
    chm_retrieve_object_t chm_retrieve_object = nullptr;
    chm_enumerate_t chm_enumerate = nullptr;

private:
    QLibrary m_library;
};

} // namespace kevo::platform
