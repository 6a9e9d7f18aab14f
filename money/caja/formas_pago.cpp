/*
 * Reads and rewrites the payment methods, translates between a method and its bank, and keeps the
 * rules of the list being edited. Rows go from lee into a Lista, change there through introduce,
 * elige and elimina, and return to the table through guarda. Names and banks are matched through
 * db::pliega, while the protected name and the sort order compare characters exactly. The
 * overloads that take no base or list open Ventas.mdb anew on each call.
 */
#include "money/caja/formas_pago.h"

#include "core/basico/conversiones.h"
#include "core/basico/mdOnline.h"
#include "core/basico/saldos_cache.h"
#include "core/datos/bases.h"
#include "core/datos/unidad_trabajo.h"
#include "platform/db/base.h"
#include "platform/db/texto_es.h"
#include "platform/vb/tecleado.h"

#include <QHash>
#include <cmath>

namespace formasPago {

namespace {

const QString kCaja = QStringLiteral("Caja");

bool mismoTexto(const QString& a, const QString& b) {
    return db::pliega(a) == db::pliega(b);
}

}  // namespace

QList<FormaPago> lee(db::Base& ventas, bool* ok) {
    QList<FormaPago> r;
    const db::Filas filas =
        ventas.consulta(QStringLiteral("SELECT Nombre, Banco, Comision FROM FPago ORDER BY rowid"));
    // An empty result can mean an empty table or a failed query, so a caller that will rewrite the
    // table has to look at ok.
    if (ok)
        *ok = filas.ok;
    for (const db::Fila& f : filas)
        r.append({f.texto(QStringLiteral("Nombre")), f.texto(QStringLiteral("Banco")),
                  f.real(QStringLiteral("Comision"))});
    return r;
}

QList<FormaPago> lee(bool* ok) {
    db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!v.estaAbierta()) {
        if (ok)
            *ok = false;
        return {};
    }
    return lee(v, ok);
}

QStringList bancos(db::Base& ventas) {
    QStringList r;
    for (const db::Fila& f : ventas.consulta(QStringLiteral("SELECT Nombre FROM Bancos ORDER BY Nombre")))
        if (!f.esNulo(0))
            r.append(f.texto(QStringLiteral("Nombre")));
    return r;
}

QStringList bancos() {
    db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    return v.estaAbierta() ? bancos(v) : QStringList();
}

db::Resultado guarda(const QList<FormaPago>& lista) {
    Basico::UnidadTrabajo u;
    if (!u.activa())
        return u.inicio();
    db::Base& b = u.base();
    const QString kNoGuardado = QStringLiteral("No se han guardado las formas de pago");
    bool leido = false;
    // The old rows must be read before the DELETE, because bancosMovidos compares them with the
    // new list. A failed read ends the save instead of passing for a table without methods.
    const QList<FormaPago> antes = lee(b, &leido);
    if (!leido || !b.ejecuta(QStringLiteral("DELETE FROM FPago")))
        return db::Resultado::de(b, kNoGuardado);
    for (const FormaPago& f : lista)
        if (!b.ejecuta(QStringLiteral("INSERT INTO FPago (Nombre, Banco, Comision) VALUES (?, ?, ?)"),
                       {f.Nombre, f.Banco, f.Comision}))
            return db::Resultado::de(b, kNoGuardado);
    // This has to come before confirma, so that the rewritten methods and the forgotten balances
    // are confirmed together.
    if (auto r = Basico::Olvida_Saldos_Bancos(b, bancosMovidos(antes, lista)); !r)
        return r;
    if (auto r = u.confirma(); !r)
        return r;
    // Registered only once confirma has succeeded, so a failed save registers nothing. The
    // deletion goes first and the rows follow, the same order as the rewrite above.
    mdOnline::Registra_Borrado(QStringLiteral("Ventas.mdb"), QStringLiteral("FPago"), mdOnline::Claves{});
    for (const FormaPago& f : lista)
        mdOnline::Registra_Cambio(QStringLiteral("Ventas.mdb"), QStringLiteral("FPago"),
                                  {{QStringLiteral("Nombre"), f.Nombre}, {QStringLiteral("Banco"), f.Banco}});
    return db::Resultado::bien();
}

// Compares the two lists by folded name and collects both the old and the new bank of each
// difference. If "Tarjeta" goes from "Banco A" to "Banco B", the result holds both; a change of
// commission alone adds nothing. When a name repeats within one list, its last row counts.
QStringList bancosMovidos(const QList<FormaPago>& antes, const QList<FormaPago>& despues) {
    QHash<QString, QString> bancoAntes, bancoDespues;  // folded name -> bank
    for (const FormaPago& f : antes)
        bancoAntes.insert(db::pliega(f.Nombre), f.Banco);
    for (const FormaPago& f : despues)
        bancoDespues.insert(db::pliega(f.Nombre), f.Banco);
    QStringList r;
    // Leaves out missing and empty banks, and keeps the first spelling met when two differ only in
    // folding.
    auto anade = [&r](const std::optional<QString>& banco) {
        if (!banco || banco->isEmpty())
            return;
        for (const QString& b : std::as_const(r))
            if (mismoTexto(b, *banco))
                return;
        r << *banco;
    };
    auto mira = [&](const QString& nombre) {
        const auto a = bancoAntes.constFind(nombre), d = bancoDespues.constFind(nombre);
        const std::optional<QString> viejo = a == bancoAntes.cend() ? std::nullopt : std::optional(*a);
        const std::optional<QString> nuevo = d == bancoDespues.cend() ? std::nullopt : std::optional(*d);
        // A method present in one list only has one side unset, so it passes this test and adds
        // the one bank it has.
        if (viejo && nuevo && mismoTexto(*viejo, *nuevo))
            return;
        anade(viejo);
        anade(nuevo);
    };
    // Both lists are walked because a removed method is found only in the first and an added one
    // only in the second. Methods in both are looked at twice, which anade absorbs.
    for (const FormaPago& f : antes)
        mira(db::pliega(f.Nombre));
    for (const FormaPago& f : despues)
        mira(db::pliega(f.Nombre));
    return r;
}

QString Devuelve_Banco(const QList<FormaPago>& metodos, const QString& FPago) {
    const QString nombre = !FPago.isEmpty() && FPago.at(0).isDigit() ? FPago.mid(1) : FPago;
    auto busca = [&metodos](const QString& n) -> const FormaPago* {
        for (const FormaPago& f : metodos)
            if (mismoTexto(f.Nombre, n))
                return &f;
        return nullptr;
    };
    const FormaPago* f = busca(nombre);
    // The second try drops one more character: "12Efectivo" is first sought as "2Efectivo" and
    // then as "Efectivo".
    if (!f && !nombre.isEmpty())
        f = busca(nombre.mid(1));
    return f ? f->Banco : QString();
}

QString Devuelve_Banco(const QString& FPago) {
    // lee is called without ok, so a table that cannot be read gives "" just like an unknown
    // method.
    return Devuelve_Banco(lee(), FPago);
}

QString Devuelve_FPago(const QList<FormaPago>& metodos, const QString& Banco) {
    for (const FormaPago& f : metodos)
        if (mismoTexto(f.Banco, Banco))
            return f.Nombre;
    return QString();
}

QString Devuelve_FPago(const QString& Banco) {
    return Devuelve_FPago(lee(), Banco);
}

std::optional<double> leeComision(const QString& texto) {
    if (texto.trimmed().isEmpty())
        return 0.0;
    if (!vb::EsNumeroTecleado(texto))
        return std::nullopt;
    const double v = vb::ValTecleado(texto);
    // A Single column: anything past its range would not read back.
    if (!std::isfinite(v) || std::fabs(v) > 3.4e38)
        return std::nullopt;
    return v;
}

QString textoComision(double comision) {
    return Basico::Numero_SQL(comision);
}

// The checks that need only the line come first and leave the list untouched. The chosen row is
// taken out before names are compared, so an edited line can keep its own name.
Respuesta Lista::introduce(const Linea& linea) {
    if (linea.nombre.isEmpty())
        return {false, QStringLiteral("El nombre de la tarjeta de pago es obligatorio."), Campo::Nombre};
    const std::optional<double> comision = leeComision(linea.comision);
    if (!comision)
        return {false, QStringLiteral("La comisión introducida no es válida."), Campo::Comision};
    if (linea.nombre.size() > 50 || linea.banco.size() > 50)
        return {false, QStringLiteral("El nombre y el banco admiten como mucho 50 caracteres."),
                linea.nombre.size() > 50 ? Campo::Nombre : Campo::Banco};
    if (m_editada >= 0 && m_editada < m_filas.size())
        m_filas.removeAt(m_editada);
    m_editada = -1;
    for (const FormaPago& f : std::as_const(m_filas))
        if (mismoTexto(f.Nombre, linea.nombre))
            return {false, QStringLiteral("Ya existe una forma de pago similar."), Campo::Nombre};
    // Starts at the end, for a name that sorts after all the others. With "Caja" and "Tarjeta"
    // listed, "Efectivo" stops at index 1, while "cheque" goes last because lower case letters
    // have higher codes.
    qsizetype sitio = m_filas.size();
    for (qsizetype i = 0; i < m_filas.size(); ++i)
        if (QString::compare(m_filas.at(i).Nombre, linea.nombre, Qt::CaseSensitive) > 0) {
            sitio = i;
            break;
        }
    m_filas.insert(sitio, {linea.nombre, linea.banco, *comision});
    return {};
}

Respuesta Lista::puedeTocar(int fila) const {
    if (fila < 0 || fila >= m_filas.size())
        return {false, QString(), Campo::Ninguno};
    if (m_filas.at(fila).Nombre == kCaja)
        return {false, QStringLiteral("La forma seleccionada no puede ser modificada ni eliminada."), Campo::Ninguno};
    return {};
}

// Removing a row shifts the ones below it, so a kept m_editada could point to another row and
// introduce would then take out the wrong one.
void Lista::elimina(int fila) {
    if (fila < 0 || fila >= m_filas.size())
        return;
    m_filas.removeAt(fila);
    m_editada = -1;
}

// The row stays in the list until introduce replaces it, so choosing a row and entering nothing
// loses no data.
Linea Lista::elige(int fila) {
    if (fila < 0 || fila >= m_filas.size())
        return {};
    m_editada = fila;
    const FormaPago& f = m_filas.at(fila);
    // A commission of 0 is given as an empty text, which leeComision reads back as 0.
    return {f.Nombre, f.Banco, f.Comision == 0 ? QString() : textoComision(f.Comision)};
}

}  // namespace formasPago
