/*
 * Carries out the document and page calls on a PrinterDc made by the print dialog, along with its
 * device capabilities, map mode and DeleteDC. The calls must run in the order StartDocA,
 * StartPage, EndPage, EndDoc. Each one checks the jobOpen, documentStarted and pageOpen flags and
 * returns SP_ERROR when called out of order. StartPage scales FLTK's point-based page into
 * kPrinterDotsPerInch units and remembers the PostScript output stream, which EndDoc flushes and
 * checks before it ends the job.
 */
#include <FL/Fl_PostScript.H>
#include <FL/Fl_Printer.H>
#include <FL/fl_draw.H>

#include "platform/print_records.h"

namespace {

// The dynamic_cast yields null for any other kind of context, so every call here refuses window
// and memory contexts.
PrinterDc* Printer(HDC dc) { return dynamic_cast<PrinterDc*>(dc); }

}  // namespace

int StartDocA(HDC dc, const DOCINFOA* document) {
  PrinterDc* printer = Printer(dc);
  if (printer == nullptr || document == nullptr || !printer->jobOpen || printer->documentStarted) {
    return SP_ERROR;
  }
  printer->documentStarted = true;
  // A null document name is kept as an empty string.
  printer->documentName = document->lpszDocName ? document->lpszDocName : "";
  return 1;
}

int StartPage(HDC dc) {
  PrinterDc* printer = Printer(dc);
  if (printer == nullptr || !printer->documentStarted || printer->pageOpen) return SP_ERROR;
  if (printer->printer->start_page() != 0) return SP_ERROR;
  // FLTK's page is measured in points, so this scale makes kPrinterDotsPerInch device units span
  // 72 points, which is one inch, matching what GetDeviceCaps reports.
  printer->printer->scale(72.0f / kPrinterDotsPerInch);
  if (auto* postscript = dynamic_cast<Fl_PostScript_Graphics_Driver*>(fl_graphics_driver)) {
    // The stream is captured only under the PostScript driver; otherwise output keeps its previous
    // value.
    printer->output = postscript->file();
  }
  printer->pageOpen = true;
  return 1;
}

int EndPage(HDC dc) {
  PrinterDc* printer = Printer(dc);
  if (printer == nullptr || !printer->pageOpen) return SP_ERROR;
  // pageOpen is cleared before ending the page, so a failed end_page does not leave the page
  // counted as open.
  printer->pageOpen = false;
  return printer->printer->end_page() == 0 ? 1 : SP_ERROR;
}

int EndDoc(HDC dc) {
  PrinterDc* printer = Printer(dc);
  if (printer == nullptr || !printer->documentStarted || !printer->jobOpen) return SP_ERROR;
  // A page left open is ended here, and its failure is reported together with the write check.
  const bool pageEnded = !printer->pageOpen || printer->printer->end_page() == 0;
  printer->pageOpen = false;
  // FLTK closes the output without saying whether everything reached it, so the job's
  // writes are flushed and checked here first.
  const bool written =
      printer->output == nullptr || (fflush(printer->output) == 0 && !ferror(printer->output));
  printer->printer->end_job();
  // Clearing jobOpen stops the PrinterDc destructor from ending the job a second time.
  printer->jobOpen = false;
  return pageEnded && written ? 1 : SP_ERROR;
}

int GetDeviceCaps(HDC dc, int index) {
  const PrinterDc* printer = Printer(dc);
  if (printer == nullptr) return 0;
  switch (index) {
    case HORZRES:
      return printer->pageWidth;
    case VERTRES:
      return printer->pageHeight;
    case LOGPIXELSX:
    case LOGPIXELSY:
      return kPrinterDotsPerInch;
    default:
      return 0;
  }
}

int SetMapMode(HDC dc, int mode) {
  PrinterDc* printer = Printer(dc);
  // Device units are the only mapping the layer draws with.
  if (printer == nullptr || mode != MM_TEXT) return 0;
  const int previous = printer->mapMode;
  // The previous mode is returned so that the caller can restore it.
  printer->mapMode = mode;
  return previous;
}

BOOL DeleteDC(HDC dc) {
  // Window contexts are given back with ReleaseDC, never deleted.
  if (Printer(dc) == nullptr && dynamic_cast<MemoryDc*>(dc) == nullptr) return FALSE;
  delete dc;
  return TRUE;
}
