#pragma once

// AnswerNextModal and its kin now live with the other offscreen test helpers.
#include "QtTestSupport.h"
