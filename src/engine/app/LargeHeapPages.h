#pragma once

namespace Engine
{

// A running cinema keeps tens of thousands of small objects scattered over a heap of tens of
// megabytes, and a frame touches most of them: with pages of 4 KB the processor spends much of
// the frame finding where they lie. The C library backs its heap with the kernel's 2 MB pages
// when its environment says so as the process starts, so a process started without the setting
// runs itself again with it, keeping its arguments and its process id. It comes back (and the
// process runs on as it is) where the setting is there already, where the kernel offers no large
// pages, under another C library, or when the new start fails. Call it first thing in main.
void RunWithLargeHeapPages(char** argv);

} // namespace Engine
