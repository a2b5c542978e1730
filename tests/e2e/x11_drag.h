#pragma once
// The file-manager stand-in of x11_peer: drags a file by XDND.
// `drop`: drop it where accepted, else only hover and leave.
int RunDrag(bool drop, int x, int y, const char* uri);
