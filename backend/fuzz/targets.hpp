#pragma once
#include <string_view>

// The entry points of the fuzz targets, shared by the libFuzzer builds and the seed replay
// test. Each returns normally for any input; a broken invariant aborts.
namespace standin::fuzz {

// A request target ("/rest/v1/<table>?<query>") through the parser and every statement builder.
void request_target(std::string_view data);

// A bearer token through the verifier; also signs header and claims given as
// "<header json>\n<claims json>" and checks what the verifier makes of them.
void jwt(std::string_view data);

// "<query>\n<Prefer header>\n<body>" through the insert/upsert and PATCH builders.
void json_body(std::string_view data);

}  // namespace standin::fuzz
