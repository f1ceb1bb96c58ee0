# Runs in the staging tree of the Debian package before it is packed. The program and its files
# stay together in /opt/kevo/bin; the desktop entry, the icons and the AppStream metadata move to
# /usr/share where desktops and software centres look for them; /usr/bin gets links to the two
# programs, and the licence goes where Debian keeps a package's copyright.
set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY})
set(prefix ${CPACK_PACKAGING_INSTALL_PREFIX})
if(NOT IS_DIRECTORY "${root}${prefix}/bin")
    message(FATAL_ERROR "debian-layout: no ${prefix}/bin in the staging tree ${root}")
endif()

file(MAKE_DIRECTORY ${root}/usr/bin)
file(RENAME ${root}${prefix}/share ${root}/usr/share)
file(MAKE_DIRECTORY ${root}/usr/share/doc/kevo)

foreach(program kevo kevodb)
    file(CREATE_LINK ${prefix}/bin/${program} ${root}/usr/bin/${program} SYMBOLIC)
endforeach()
file(COPY_FILE ${root}${prefix}/bin/License.txt ${root}/usr/share/doc/kevo/copyright)
