# The Debian package: `cpack -G DEB` in the build folder makes
# chortleon_<version>_<architecture>.deb from the install rules, with /usr
# as the prefix.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME chortleon)
set(CPACK_PACKAGE_VENDOR "The Chortleon team")
set(CPACK_PACKAGE_CONTACT "The Chortleon team <team@chortleon.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "party game of guessing a joke's hidden punch line")
set(CPACK_PACKAGE_DESCRIPTION "\
Chortleon is a party game for one to four players at one keyboard, in the
spirit of the DOS text-mode games of the 1990s. Each round shows the first
line of a joke as the clue and hides its punch line on an 80x25 colour
board. Players spin a 21-segment wheel and call consonants for the amount
it shows, buy vowels, or type the whole punch line to win the round.

The sound effects are played by the game's own Sound Blaster driver on an
emulated card, heard through SDL.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL2 is loaded at run time, when sound (or the window) first needs it, so
# dpkg-shlibdeps cannot see it: it is named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0")
# The window front end draws with the console's PSF fonts; the game in the
# terminal needs none, so they are recommended (installed by default) and
# not required.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "console-data, console-setup-linux, psf-unifont")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
