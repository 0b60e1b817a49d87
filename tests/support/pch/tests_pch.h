// The headers most core tests use, GoogleTest above all, precompiled once per test binary
// (cmake/TandrilPch.cmake). Each test still includes what it uses itself.
#pragma once

#include "pch/core_pch.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
