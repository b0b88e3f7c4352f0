// Precompiled for the test binaries.
#pragma once
#pragma GCC system_header
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Common.h"
