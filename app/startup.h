#pragma once

// What the program sets up before its first window: its name, version and maker, the
// common look of its windows, and the embedded Garamond faces.
void StartUp();
