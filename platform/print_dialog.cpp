#include <FL/Fl.H>
#include <FL/Fl_Printer.H>

#include "platform/print_records.h"

PrinterDc::PrinterDc(std::unique_ptr<Fl_Printer> printer, int pageWidth, int pageHeight)
    : printer(std::move(printer)), pageWidth(pageWidth), pageHeight(pageHeight) {}

PrinterDc::~PrinterDc() {
  if (!jobOpen) return;
  if (pageOpen) printer->end_page();
  printer->end_job();
}

BOOL PrintDlgA(PRINTDLGA* settings) {
  if (settings == nullptr || settings->lStructSize != sizeof(PRINTDLGA)) return FALSE;
  // FLTK's dialog opens the job's output as soon as it is confirmed, so the layer can only
  // hand that job back as a device context.
  if (!(settings->Flags & PD_RETURNDC)) return FALSE;
  settings->hDC = nullptr;
  settings->hDevMode = nullptr;
  settings->hDevNames = nullptr;
  auto printer = std::make_unique<Fl_Printer>();
  const int outcome = printer->start_job(1);
  // The dialog is hidden by now, but it leaves the screen only once FLTK flushes.
  Fl::flush();
  if (outcome != 0) return FALSE;
  int width = 0, height = 0;
  printer->printable_rect(&width, &height);  // in points
  settings->hDC = new PrinterDc(std::move(printer), width * kPrinterDotsPerInch / 72,
                                height * kPrinterDotsPerInch / 72);
  return TRUE;
}
