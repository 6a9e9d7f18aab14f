/*
 * Decides who may enter and what they may do. compruebaAcceso checks a name and password but
 * leaves the session alone; iniciaSesion, iniciaSinUsuarios and reiniciaSesion set it, each
 * writing the user, the profile and g_sinUsuarios together. Tiene_Permiso answers from that flag
 * first and then from the profile it is given. Questions about a stored profile go straight to
 * concedeConUsuario, so the no-users state cannot change their answer.
 */
#include "masters/tecnicos/perfiles.h"

#include "core/datos/bases.h"
#include "core/basico/estado.h"
#include "core/basico/hash_clave.h"
#include "platform/ui/dialogos.h"
#include "platform/vb/ansi.h"
#include "platform/vb/numeros.h"

#include <QByteArray>
#include <QStringList>

namespace frmVendedores {

namespace {

// Set only by the login when Vendedores has no rows.
bool g_sinUsuarios = false;

// Permissions count from 1 and the string from 0: in "01" permission 2 is granted, permission 1 is
// not, and permission 3 falls past the end and is refused.
bool concedeConUsuario(const QString& perfil, int n) {
    return n >= 1 && n <= perfil.size() && perfil.at(n - 1) == u'1';
}

}  // namespace

bool Tiene_Permiso(const QString& Perfil, int Num_Permiso) {
    // In this state neither the profile nor the number is looked at, so even an empty profile
    // passes.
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

// Characters past the tenth are dropped and missing ones read as false, so a profile passed
// through here and then perfilDePermisos comes out with exactly ten characters.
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
    // Without this, a no-users state set earlier in the same run would go on granting everything
    // to the technician who has just logged in.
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

Verificacion verificaPassword(const QVariant& guardado, const QString& tecleado) {
    if (!guardado.isValid() || guardado.isNull())
        return tecleado.isEmpty() ? Verificacion::Aceptada : Verificacion::Rechazada;
    const QString valor = guardado.toString();
    // The stored value itself tells which form it has, so both can live in the table.
    // AceptadaRenovar is a success that also asks compruebaAcceso to store a new hash.
    if (hashClave::esHash(valor)) {
        switch (hashClave::comprueba(valor, tecleado)) {
        case hashClave::Comprobacion::Igual:
            return Verificacion::Aceptada;
        case hashClave::Comprobacion::IgualRenovar:
            return Verificacion::AceptadaRenovar;
        case hashClave::Comprobacion::Distinta:
            break;
        }
        return Verificacion::Rechazada;
    }
    // The old scrambled form: compared exactly, case included.
    return Encripta_ASCII(tecleado) == valor ? Verificacion::AceptadaRenovar : Verificacion::Rechazada;
}

ResultadoAcceso compruebaAcceso(const QString& nombre, const QString& tecleado) {
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!ventas.estaAbierta())
        return {};
    // Where several rows share the name only the one with the lowest rowid is tried, so the
    // password of a later namesake does not open the session.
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
        if (const std::optional<QString> hash = hashClave::calcula(tecleado))
            (void)ventas.ejecuta(QStringLiteral("UPDATE Vendedores SET Password = ? WHERE rowid = ?"),
                           {*hash, fila.valor(QStringLiteral("Fila"))});
    }
    return {true, fila.texto(QStringLiteral("Perfil"))};
}

// "AB" has the codes 65 and 66, which give 4752 and 4751, so the result is "4752.4751".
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
    // Only pieces from 4562 to 4817 give a character. A piece with no number reads 0, which makes
    // the code 4817, and it is dropped.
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
    // The last piece has no separator after it; a text of one piece never enters the loop and is
    // handled here alone.
    anade(Cadena.mid(inicio));
    return r;
}

}  // namespace frmVendedores
