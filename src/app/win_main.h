#pragma once
// Start-up, the main loop and shutdown. Returns the process's exit status.
int WinMain();
