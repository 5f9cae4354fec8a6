#include "PageFile.h"

#include <new>

#include "Exceptions.h"
#include "FileStream.h"
#include "PageText.h"

std::string ReadPageText(const std::string& name) {
  TFileStream stream(name);
  const std::int64_t size = stream.Size();
  if (size < 0 || size > static_cast<std::int64_t>(kMaxPageBytes))
    throw EOutOfResources("Text greater than 32K");
  const auto length = static_cast<std::size_t>(size);

  // Room for twice the bytes plus one, since each byte can become two characters. The bytes are
  // read into the upper part and converted downwards in place, in the string that is returned,
  // so the text is never copied again.
  std::string text;
  try {
    text.resize(2 * length + 1);
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory("Out of memory");
  }
  char* bytes = text.data() + length + 1;
  const std::size_t got = stream.Read(bytes, length);
  text.resize(ConvertPageBytes(bytes, got, text.data()));
  return text;
}
