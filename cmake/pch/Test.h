// Precompiled for the test binaries.
#pragma once
#pragma GCC system_header
#include "Common.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
