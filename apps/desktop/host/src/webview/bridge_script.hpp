#pragma once
// Injected into our own documents at document start: the page's entry to the host.
//   window.__TESSARIN__.invoke(command, args) → Promise of the result; rejects with the error
//     object {code, message}, or with a plain text for an unknown command or unfit arguments.
//   window.__TESSARIN__.path.documentDir() → Promise of the documents folder.
//   window.__TESSARIN__.path.join(...parts) → Promise of the joined path.
#include <string_view>

namespace tessarin::webview {

inline constexpr std::string_view kBridgeHandler = "tessarin";

inline constexpr std::string_view kBridgeScript = R"js((() => {
  'use strict';
  const handlers = window.webkit && window.webkit.messageHandlers;
  const channel = handlers && handlers.tessarin;
  if (!channel || window.__TESSARIN__) return;
  const post = channel.postMessage.bind(channel);
  const send = (request) =>
    Promise.resolve()
      .then(() => post(JSON.stringify(request)))
      .then((text) => {
        const reply = JSON.parse(text);
        if (Object.prototype.hasOwnProperty.call(reply, 'ok')) return reply.ok;
        throw reply.error;
      });
  const invoke = (cmd, args) => send({ cmd: String(cmd), args: args === undefined ? {} : args });
  const join = (...parts) => {
    const text = parts.map(String).filter((p) => p.length > 0).join('/');
    return Promise.resolve(text.replace(/\/{2,}/g, '/'));
  };
  const path = Object.freeze({ documentDir: () => send({ cmd: 'plugin:path|document_dir' }), join });
  Object.defineProperty(window, '__TESSARIN__', {
    value: Object.freeze({ invoke, path }),
    writable: false,
    configurable: false,
    enumerable: false,
  });
})();
)js";

// Benchmark builds only: reports the first frame painted after the page has loaded.
inline constexpr std::string_view kProbeHandler = "tessarin_probe";
inline constexpr std::string_view kProbeScript = R"js(window.addEventListener('load', () => {
  requestAnimationFrame(() => requestAnimationFrame(() => window.webkit.messageHandlers.tessarin_probe.postMessage('painted')));
});
)js";

}  // namespace tessarin::webview
