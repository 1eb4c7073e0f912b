#pragma once

/// The environment variables through which the log manager tells printer scripts about the running job.
namespace vuxprt::job_variables {

inline constexpr const char* kPrinterName = "VUXPRT_PRINTER_NAME";
inline constexpr const char* kDocumentPath = "VUXPRT_DOC_PATH";
inline constexpr const char* kDocumentName = "VUXPRT_DOC_NAME";
inline constexpr const char* kPaperWidth = "VUXPRT_PAPER_WIDTH";
inline constexpr const char* kPaperHeight = "VUXPRT_PAPER_HEIGHT";
inline constexpr const char* kPaperName = "VUXPRT_PAPER_NAME";
inline constexpr const char* kPaperOrientation = "VUXPRT_PAPER_ORIENTATION";
inline constexpr const char* kPaperUnit = "VUXPRT_PAPER_UNIT";
inline constexpr const char* kSheetCount = "VUXPRT_DOC_SHEETS_COUNT";
inline constexpr const char* kSheetNumber = "VUXPRT_DOC_SHEETS_NUM";

inline constexpr const char* kAll[] = {kPrinterName, kDocumentPath,     kDocumentName, kPaperWidth, kPaperHeight,
                                       kPaperName,   kPaperOrientation, kPaperUnit,    kSheetCount, kSheetNumber};

}  // namespace vuxprt::job_variables
