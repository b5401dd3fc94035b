// The program's one error reporter: printf-style text, a warning beep, a modal box "Error".
#pragma once

void ShowError(const char* format, ...) __attribute__((format(printf, 1, 2)));
