// The text services every screen, print layout and report uses, in one include.
#pragma once

#include "core/amount_in_words.h"
#include "core/code_checks.h"
#include "core/date_text.h"
#include "core/leading_number.h"
#include "core/number_text.h"
#include "core/print_text.h"
