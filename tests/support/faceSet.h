// Runs a test with the faces of one desktop only, for the tests of texts that one desktop's faces
// cut and another's do not: the test runs again in a process of the test program of its own,
// whose font configuration hides every face but the set's, and its failures are the test's.
#pragma once

#include <gtest/gtest.h>

namespace zth::test {

// The sets by name: "project" (the faces the install script brings: DejaVu Sans, WenQuanYi Micro
// Hei), "noto" (Noto Sans, Noto Sans CJK and DejaVu Sans, the most common desktop's), "liberation"
// (Liberation Sans, Droid Sans Fallback), "gnome" (Cantarell, Noto Sans CJK).
enum class FaceSetRun {
    // This is the process with the set's faces: the test goes on.
    Here,
    // The run in the process of its own is over; its failures were reported.
    Done,
    // The set's faces are not installed on this machine.
    Missing,
};

// In the process of the test program that runs the tests, runs the current test in one that sees
// only the set's faces and waits for it; in that one, answers Here.
FaceSetRun RunUnderFaceSet(const char* set);

}  // namespace zth::test

// The first line of a test that runs with the set's faces only: skipped when they are not
// installed.
#define RUN_UNDER_FACE_SET(set)                                                                    \
    do {                                                                                           \
        switch (::zth::test::RunUnderFaceSet(set)) {                                               \
            case ::zth::test::FaceSetRun::Here:                                                    \
                break;                                                                             \
            case ::zth::test::FaceSetRun::Done:                                                    \
                return;                                                                            \
            case ::zth::test::FaceSetRun::Missing:                                                 \
                GTEST_SKIP() << "the faces of the set \"" << (set) << "\" are not installed (see " \
                             << "support/faceSet.cpp for their packages)";                         \
        }                                                                                          \
    } while (false)
