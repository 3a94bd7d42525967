#pragma once
// What the program sets up before its window: its name, the Czech texts of the standard buttons
// and the window's font.

// Call once, after the QApplication exists.
void PripravAplikaci();
