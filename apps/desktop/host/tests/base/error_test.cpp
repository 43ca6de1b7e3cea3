/*
 * Holds the error codes to a fixed table and checks the two things built from a code, the JSON
 * error object and the VaultError exception. A row's position in kTable is the numeric value of
 * its ErrorCode, so the order is tested along with the texts: "locked" is at index 2, and a code
 * inserted before it would shift it to 3 and fail the comparison.
 */
#include <gtest/gtest.h>

#include "base/error.hpp"
#include "lib/dispatcher.hpp"

namespace tessarin::vault {
namespace {

// What is expected for one code: its name on the wire and the Turkish message that goes with it,
// both as UTF-8 literals.
struct Row {
  const char* code;
  const char* message;
};

// The wire table in its fixed order, byte for byte.
constexpr Row kTable[] = {
    {"not_initialized", "Veri dosyası henüz kurulmamış."},
    {"already_exists", "Bu bilgisayarda zaten bir Tessarin veri dosyası var."},
    {"locked", "Veri kilitli. Uygulamayı yeniden açın."},
    {"keys_corrupt", "Anahtar dosyası okunamadı. Verinize dokunulmadı; bir yedek dosyası ve kurtarma anahtarıyla geri yükleyebilirsiniz."},
    {"keys_missing", "Anahtar dosyası bulunamadı. Verinize dokunulmadı; bir yedek dosyası ve kurtarma anahtarıyla geri yükleyebilirsiniz."},
    {"db_plaintext", "Veri dosyası şifreli değil; güvenlik için açılmadı. Destekle iletişime geçin."},
    {"no_sqlcipher", "Şifreleme bileşeni eksik; güvenlik için veri açılmadı. Uygulamayı yeniden kurun."},
    {"db_key_wrong", "Veri dosyası bu anahtarla açılmadı."},
    {"db_missing", "Veri dosyası bulunamadı. Bir yedek dosyası ve kurtarma anahtarıyla geri yükleyebilirsiniz."},
    {"db_too_new", "Veri dosyası daha yeni bir Tessarin sürümüyle kaydedilmiş. Uygulamayı güncelleyin."},
    {"db", "Veri dosyası okunurken ya da yazılırken hata oluştu."},
    {"device_key_failed", "Bu Linux oturumunun anahtarlığı veriyi açamadı. Kurtarma anahtarıyla açabilirsiniz."},
    {"unsupported_platform", "Bu işletim sisteminde güvenli anahtar deposu henüz desteklenmiyor."},
    {"recovery_key_invalid", "Kurtarma anahtarı 24 karakter olmalı ve yalnız harf ve rakam içermeli."},
    {"recovery_key_wrong", "Kurtarma anahtarı bu veriyi açmıyor."},
    {"backup_corrupt", "Yedek dosyası bozuk ya da bir Tessarin yedeği değil."},
    {"backup_version", "Bu yedek daha yeni bir Tessarin sürümüyle alınmış. Uygulamayı güncelleyin."},
    {"backup_needs_recovery_key", "Bu yedek başka bir hesaba ait; açmak için kurtarma anahtarı gerekir."},
    {"io", "Dosya okunamadı ya da yazılamadı."},
    {"payments_delete_forbidden", "Ödeme kayıtları silinemez; düzeltme için ters kayıt girin."},
    {"invalid_input", "Kayıt biçimi geçersiz."},
    {"crypto", "Şifreleme işlemi tamamlanamadı."},
    {"payments_modify_forbidden", "Kaydedilmiş bir ödeme değiştirilemez; düzeltme için ters kayıt girin."},
    {"in_use", "Tessarin başka bir pencerede açık. O pencereyi kullanın ya da kapatıp yeniden deneyin."},
    {"recovery_key_hidden", "Kurtarma anahtarı güvenlik için bir daha gösterilmez. Kaybettiyseniz Ayarlar'dan yenileyin."},
    {"path_not_allowed", "Bu konum kullanılamaz. Bilgisayarınızdaki bir klasörü ve .tsb uzantılı bir dosyayı seçin."},
};
// Both loops below run to kErrorCodeCount and index kTable, so a code added without a row stops
// the build here instead of reading past the end of the array.
static_assert(std::size(kTable) == kErrorCodeCount);

TEST(ErrorTable, CodesKeepTheirOrderNamesAndMessages) {
  for (int i = 0; i < kErrorCodeCount; ++i) {
    // The cast relies on the enumerators running from 0 without gaps.
    auto code = static_cast<ErrorCode>(i);
    // Adds the row's code to any failure message. EXPECT does not stop the loop, so one run
    // reports every row that differs.
    SCOPED_TRACE(kTable[i].code);
    EXPECT_EQ(code_name(code), kTable[i].code);
    EXPECT_EQ(code_message(code), kTable[i].message);
  }
}

TEST(ErrorTable, ErrorObjectIsCodeThenMessage) {
  for (int i = 0; i < kErrorCodeCount; ++i) {
    auto object = lib::error_object(static_cast<ErrorCode>(i));
    EXPECT_EQ(object.dump(), std::string(R"({"code":")") + kTable[i].code + R"(","message":")" +
                                 kTable[i].message + R"("})");
  }
}

TEST(ErrorTable, VaultErrorNamesItsCode) {
  VaultError error(ErrorCode::in_use);
  EXPECT_EQ(error.code(), ErrorCode::in_use);
  // what() carries the code's name, not the Turkish message. STREQ compares the characters;
  // EXPECT_EQ on two C strings would compare their addresses.
  EXPECT_STREQ(error.what(), "in_use");
}

}  // namespace
}  // namespace tessarin::vault
