#include "PageFile.h"

#include <memory>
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
  // read into the upper part and converted downwards in place.
  std::unique_ptr<char[]> buffer(new (std::nothrow) char[2 * length + 1]);
  if (!buffer) throw EOutOfMemory("Out of memory");
  char* bytes = buffer.get() + length + 1;
  const std::size_t got = stream.Read(bytes, length);
  const std::size_t textLength = ConvertPageBytes(bytes, got, buffer.get());
  return std::string(buffer.get(), textLength);
}
