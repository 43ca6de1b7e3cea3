/*
 * Lets a worker thread ask the user for a file while the dialog itself lives on the GTK main loop.
 * choose_file_to_open queues show as an idle callback and sleeps on the condition variable in
 * Choice; on_response or on_parent_destroyed then calls finish, which stores the answer and wakes
 * it. Calling it on the main thread would block the very loop that has to run show.
 */
#include "webview/file_dialog.hpp"

#include <gtk/gtk.h>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace tessarin::webview {
namespace {

// One open dialog. The main loop holds one reference until the dialog answers, so a late
// signal never finds it freed; the waiting worker holds the other.
struct Choice {
  OpenFileDialog spec;
  std::mutex mutex;
  std::condition_variable answered;
  bool done = false;
  std::optional<std::filesystem::path> path;
  GtkWidget* parent = nullptr;
  gulong parent_gone = 0;

  void finish(std::optional<std::filesystem::path> chosen) {
    {
      std::lock_guard lock(mutex);
      // The first answer wins. A response arriving after the window was destroyed must not change
      // path, which the woken worker may be reading.
      if (done) return;
      path = std::move(chosen);
      done = true;
    }
    answered.notify_all();
  }
};

using Held = std::shared_ptr<Choice>;

// Takes the first visible toplevel, or null when there is none; show then opens the dialog without
// a parent. The list is ours to free, the widgets in it are not.
GtkWidget* main_window() {
  GList* windows = gtk_window_list_toplevels();
  GtkWidget* found = nullptr;
  for (GList* w = windows; w != nullptr && found == nullptr; w = w->next)
    if (gtk_widget_get_visible(GTK_WIDGET(w->data))) found = GTK_WIDGET(w->data);
  g_list_free(windows);
  return found;
}

void on_response(GtkNativeDialog* dialog, gint response, gpointer data) {
  auto* held = static_cast<Held*>(data);
  Choice& choice = **held;
  std::optional<std::filesystem::path> chosen;
  if (response == GTK_RESPONSE_ACCEPT) {
    if (gchar* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))) {
      chosen = std::filesystem::path(name);
      g_free(name);
    }
  }
  // The parent outlives the dialog in the usual case, so its handler must go before held is
  // deleted, or a later destroy would use freed memory.
  if (choice.parent_gone != 0) g_signal_handler_disconnect(choice.parent, choice.parent_gone);
  choice.finish(std::move(chosen));
  g_object_unref(dialog);
  delete held;
}

// Closing the window ends the loop: the worker must not wait for a dialog that cannot answer.
void on_parent_destroyed(GtkWidget*, gpointer data) {
  Choice& choice = **static_cast<Held*>(data);
  // Zero tells on_response that there is no handler left to disconnect. held is kept, because the
  // dialog may still answer and deletes it then.
  choice.parent_gone = 0;
  choice.finish(std::nullopt);
}

gboolean show(gpointer data) {
  auto* held = static_cast<Held*>(data);
  Choice& choice = **held;
  choice.parent = main_window();
  GtkFileChooserNative* dialog = gtk_file_chooser_native_new(
      choice.spec.title.c_str(), choice.parent != nullptr ? GTK_WINDOW(choice.parent) : nullptr,
      GTK_FILE_CHOOSER_ACTION_OPEN, choice.spec.accept_label.c_str(), choice.spec.cancel_label.c_str());
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  GtkFileFilter* filter = gtk_file_filter_new();
  gtk_file_filter_set_name(filter, choice.spec.filter_name.c_str());
  gtk_file_filter_add_pattern(filter, choice.spec.pattern.c_str());
  gtk_file_chooser_add_filter(chooser, filter);  // takes the floating reference
  gtk_file_chooser_set_local_only(chooser, TRUE);
  if (choice.spec.folder) gtk_file_chooser_set_current_folder(chooser, choice.spec.folder->c_str());
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  g_signal_connect(dialog, "response", G_CALLBACK(on_response), held);
  if (choice.parent != nullptr)
    choice.parent_gone = g_signal_connect(choice.parent, "destroy", G_CALLBACK(on_parent_destroyed), held);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
  return G_SOURCE_REMOVE;
}

}  // namespace

std::optional<std::filesystem::path> choose_file_to_open(const OpenFileDialog& dialog) {
  auto choice = std::make_shared<Choice>();
  choice->spec = dialog;
  g_idle_add_full(G_PRIORITY_DEFAULT, show, new Held(choice), nullptr);
  std::unique_lock lock(choice->mutex);
  // The predicate covers an answer that came before the wait began, and spurious wakeups.
  choice->answered.wait(lock, [&] { return choice->done; });
  return choice->path;
}

}  // namespace tessarin::webview
