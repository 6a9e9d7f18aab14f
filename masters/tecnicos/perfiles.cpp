#include "masters/tecnicos/perfiles.h"

#include "core/datos/bases.h"
#include "core/basico/estado.h"
#include "platform/ui/dialogos.h"
#include "platform/vb/ansi.h"
#include "platform/vb/numeros.h"

#include <QByteArray>
#include <QStringList>
#include <sodium.h>

namespace frmVendedores {

namespace {

// Set only by the login when Vendedores has no rows.
bool g_sinUsuarios = false;

bool sodiumListo() {
    static const int estado = sodium_init();  // 0 first time, 1 when already done
    return estado >= 0;
}

// The typed text as bytes for libsodium, wiped when it goes out of scope.
class BytesSecretos {
public:
    explicit BytesSecretos(const QString& texto) : m_bytes(texto.toUtf8()) {}
    ~BytesSecretos() { sodium_memzero(m_bytes.data(), size_t(m_bytes.size())); }
    BytesSecretos(const BytesSecretos&) = delete;
    BytesSecretos& operator=(const BytesSecretos&) = delete;
    const char* datos() const { return m_bytes.constData(); }
    unsigned long long tamano() const { return static_cast<unsigned long long>(m_bytes.size()); }

private:
    QByteArray m_bytes;
};

constexpr unsigned long long kOperaciones = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr size_t kMemoria = crypto_pwhash_MEMLIMIT_INTERACTIVE;

bool concedeConUsuario(const QString& perfil, int n) {
    return n >= 1 && n <= perfil.size() && perfil.at(n - 1) == u'1';
}

}  // namespace

bool Tiene_Permiso(const QString& Perfil, int Num_Permiso) {
    if (g_sinUsuarios)
        return true;
    return concedeConUsuario(Perfil, Num_Permiso);
}

bool Existe_Acceso_Vendedores() {
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!ventas.estaAbierta())
        return false;
    const db::Filas filas = ventas.consulta(QStringLiteral("SELECT Perfil FROM Vendedores"));
    for (const db::Fila& f : filas)
        if (!f.esNulo(QStringLiteral("Perfil")) &&
            concedeConUsuario(f.texto(QStringLiteral("Perfil")), Permiso_Administrar))
            return true;
    return false;
}

std::array<bool, kNumPermisos> permisosDePerfil(const QString& perfil) {
    std::array<bool, kNumPermisos> r{};
    for (int i = 0; i < kNumPermisos; ++i)
        r[i] = concedeConUsuario(perfil, i + 1);
    return r;
}

QString perfilDePermisos(const std::array<bool, kNumPermisos>& permisos) {
    QString r;
    for (bool p : permisos)
        r.append(p ? u'1' : u'0');
    return r;
}

void iniciaSinUsuarios() {
    Basico::Usuario_Actual.clear();
    Basico::Perfil_Actual.clear();
    g_sinUsuarios = true;
}

bool perfilSinPermisos(const QString& perfil) {
    for (int n = 1; n <= kNumPermisos; ++n)
        if (concedeConUsuario(perfil, n))
            return false;
    return true;
}

void iniciaSesion(const QString& nombre, const QString& perfil) {
    Basico::Usuario_Actual = nombre;
    Basico::Perfil_Actual = perfil;
    g_sinUsuarios = false;
    // Nothing is granted that the profile does not spell out; a technician
    // left with no rights is told why the menus are nearly empty.
    if (perfilSinPermisos(perfil))
        ui::dialogos().mensaje(kAvisoSinPermisos, ui::Icono::Aviso);
}

void reiniciaSesion() {
    Basico::Usuario_Actual.clear();
    Basico::Perfil_Actual.clear();
    g_sinUsuarios = false;
}

bool sesionSinUsuarios() {
    return g_sinUsuarios;
}

std::optional<QString> formaGuardada(const QString& password) {
    if (!sodiumListo())
        return std::nullopt;
    const BytesSecretos bytes(password);
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, bytes.datos(), bytes.tamano(), kOperaciones, kMemoria) != 0)
        return std::nullopt;
    return QString::fromLatin1(hash);
}

bool esHash(const QString& guardado) {
    return guardado.startsWith(QStringLiteral("$argon2"));
}

Verificacion verificaPassword(const QVariant& guardado, const QString& tecleado) {
    if (!guardado.isValid() || guardado.isNull())
        return tecleado.isEmpty() ? Verificacion::Aceptada : Verificacion::Rechazada;
    const QString valor = guardado.toString();
    if (esHash(valor)) {
        if (!sodiumListo())
            return Verificacion::Rechazada;
        const QByteArray hash = valor.toLatin1();
        const BytesSecretos bytes(tecleado);
        if (crypto_pwhash_str_verify(hash.constData(), bytes.datos(), bytes.tamano()) != 0)
            return Verificacion::Rechazada;
        return crypto_pwhash_str_needs_rehash(hash.constData(), kOperaciones, kMemoria) == 0
                   ? Verificacion::Aceptada
                   : Verificacion::AceptadaRenovar;
    }
    // The old scrambled form: compared exactly, case included.
    return Encripta_ASCII(tecleado) == valor ? Verificacion::AceptadaRenovar : Verificacion::Rechazada;
}

ResultadoAcceso compruebaAcceso(const QString& nombre, const QString& tecleado) {
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!ventas.estaAbierta())
        return {};
    const db::Filas filas = ventas.consulta(
        QStringLiteral("SELECT rowid AS Fila, Password, Perfil FROM Vendedores WHERE Nombre = ? ORDER BY rowid LIMIT 1"),
        {nombre});
    if (!filas.ok || filas.isEmpty())
        return {};
    const db::Fila& fila = filas.first();
    const Verificacion v = verificaPassword(fila.valor(QStringLiteral("Password")), tecleado);
    if (v == Verificacion::Rechazada)
        return {};
    if (v == Verificacion::AceptadaRenovar) {
        // A failed hash or write keeps the old value: the login still succeeds.
        if (const std::optional<QString> hash = formaGuardada(tecleado))
            (void)ventas.ejecuta(QStringLiteral("UPDATE Vendedores SET Password = ? WHERE rowid = ?"),
                           {*hash, fila.valor(QStringLiteral("Fila"))});
    }
    return {true, fila.texto(QStringLiteral("Perfil"))};
}

QString Encripta_ASCII(const QString& Cadena) {
    QStringList piezas;
    piezas.reserve(Cadena.size());
    for (const QChar c : Cadena) {
        int codigo = vb::codigoAnsi(c);
        if (codigo < 0)
            codigo = '?';  // what the conversion into the code page gives
        piezas.append(QString::number(Base_Encripta - codigo));
    }
    return piezas.join(u'.');
}

QString Desencripta_ASCII(const QString& Cadena) {
    QString r;
    if (Cadena.isEmpty())
        return r;
    auto anade = [&r](const QString& pieza) {
        const int codigo = Base_Encripta - vb::CLng(vb::Val(pieza));
        if (codigo >= 0 && codigo <= 255)
            r.append(vb::caracterAnsi(codigo));
    };
    // The first separator is looked for from the second character on.
    qsizetype inicio = 0;
    qsizetype punto = Cadena.indexOf(u'.', 1);
    while (punto >= 0) {
        anade(Cadena.mid(inicio, punto - inicio));
        inicio = punto + 1;
        punto = Cadena.indexOf(u'.', inicio);
    }
    anade(Cadena.mid(inicio));
    return r;
}

}  // namespace frmVendedores
