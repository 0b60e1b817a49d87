// The headers most GUI tests use, precompiled once per test binary (cmake/TandrilPch.cmake).
// Each test still includes what it uses itself.
#pragma once

#include "pch/gui/gui_pch.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
