set(RENDO_CORE_SOURCES
  text/cp932.cpp
  doc/line_reader.cpp
  doc/document.cpp
  doc/rendo_doc.cpp
  doc/file_bytes.cpp
  doc/document_manager.cpp
)

set(RENDO_UI_SOURCES
)
