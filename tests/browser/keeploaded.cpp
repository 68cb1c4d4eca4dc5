// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Under AddressSanitizer, libraries stay loaded to the end of the process.
//
// The home-page button creates an OpenGL context, for which Mesa loads its
// software driver; closing the display unloads it again before the process
// ends. LeakSanitizer no longer scans the memory of an unloaded library, so
// what that memory held is reported as leaked "from an unknown module". With
// dlclose doing nothing the driver's memory stays in view. It hides nothing
// of ours: the program unloads no library of its own (the browser plugin
// stays once loaded). Linked into a test program, this definition takes the
// place of the C library's for every library the program loads.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MENSEKI_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define MENSEKI_UNDER_ASAN 1
#endif

#ifdef MENSEKI_UNDER_ASAN
extern "C" int dlclose(void *) { return 0; }
#endif
