/*
 * Defines the one shared generator; its state is zero until Randomize seeds it.
 */
#include "platforma/Losovani.h"

TLosovani Losovani;
