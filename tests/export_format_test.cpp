// The small writers under the export: base64 and XML.
#include <gtest/gtest.h>

#include "print/base64.h"
#include "print/xml_writer.h"

namespace {

TEST(ExportFormatTest, Base64OfRfc4648) {
  const struct {
    const char* bytes;
    const char* base64;
  } cases[] = {{"", ""},
               {"f", "Zg=="},
               {"fo", "Zm8="},
               {"foo", "Zm9v"},
               {"foob", "Zm9vYg=="},
               {"fooba", "Zm9vYmE="},
               {"foobar", "Zm9vYmFy"},
               {"\xff\xfe\xfd", "//79"}};
  for (const auto& c : cases) EXPECT_EQ(Base64(c.bytes), c.base64) << c.bytes;
}

// Text and attributes escaped, a "--" kept out of a comment, a "]]>" out of CDATA.
TEST(ExportFormatTest, XmlEscapesWhatWouldEndItsPlace) {
  std::string out;
  XmlWriter xml(out);
  xml.Start("a", {{"k", "\"<&>"}});
  xml.Element("t", "<&>\"");
  xml.Comment("x--y-");
  xml.Start("c");
  xml.CData("1]]>2");
  xml.End();
  xml.End();
  EXPECT_EQ(out,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<a k=\"&quot;&lt;&amp;&gt;\">\n"
            "  <t>&lt;&amp;&gt;\"</t>\n"
            "  <!-- x- -y-  -->\n"
            "  <c><![CDATA[1]]]]><![CDATA[>2]]></c>\n"
            "</a>\n");
}

}  // namespace
