#include <gtest/gtest.h>

#include "platform/Mail.h"

namespace torvex {
namespace {

TEST(Mail, ComposesAMimeMailWithItsAttachment) {
  MailMessage m;
  m.to = "support@torvex.example";
  m.subject = "iPhone Torvex Log QJ 1.0 - 1.0.0 QJ\r\nBcc: someone@else.example";
  m.body = "iPhone Torvex Log";
  m.attachmentName = "Log_TorvexQJ.txt";
  std::string eml = composeEml(m, "Man", true, "B1", "2026-12-13 10:00:00");
  EXPECT_NE(eml.find("To: support@torvex.example\r\n"), std::string::npos);
  // A line break in a header value cannot start a header of its own.
  EXPECT_EQ(eml.find("\r\nBcc:"), std::string::npos);
  EXPECT_NE(eml.find("Content-Type: multipart/mixed; boundary=\"B1\""), std::string::npos);
  EXPECT_NE(eml.find("filename=\"Log_TorvexQJ.txt\""), std::string::npos);
  EXPECT_NE(eml.find("\r\n\r\nTWFu\r\n--B1--\r\n"), std::string::npos);  // base64 of "Man"
  std::string plain = composeEml(m, "", false, "B1", "d");
  EXPECT_EQ(plain.find("multipart"), std::string::npos);
}

TEST(Mail, OnlyPlainAddressesGoToTheMailProgram) {
  for (const char* ok : {"support@torvex.example", "a.b+c@x-y.example"})
    EXPECT_TRUE(isPlainMailAddress(ok)) << ok;
  for (const char* bad : {"", "@x", "x@", "-x@y.example", "a b@c.example", "a@b@c", "a@b;rm"})
    EXPECT_FALSE(isPlainMailAddress(bad)) << bad;
}

}  // namespace
}  // namespace torvex
