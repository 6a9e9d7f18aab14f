/*
 * Keeps one technician's material in memory while it is edited and writes it back as a whole.
 * carga fills the lines, inserta, devuelve and usa change only the lists held here, and guarda
 * writes them to the database. Returns and uses share resta and differ only in whether the units
 * are noted in m_usos. Those notes pile up until guarda confirms them or carga starts afresh, so a
 * failed save can be tried again.
 */
#include "masters/tecnicos/material_tecnico.h"

#include "core/basico/conversiones.h"
#include "core/datos/bases.h"
#include "core/datos/esquema_aplica.h"
#include "core/datos/rutas.h"
#include "core/datos/unidad_trabajo.h"
#include "platform/db/base.h"
#include "platform/vb/fechas.h"
#include "platform/vb/tecleado.h"

namespace frmMatTecn {

namespace {

// The yyyyMMdd form sorts as text in date order, which the ORDER BY Fecha DESC of carga relies on.
// An invalid date gives an empty text.
QString textoSql(const QDate& f) {
    return f.isValid() ? f.toString(QStringLiteral("yyyyMMdd")) : QString();
}

}  // namespace

double unidades(const QString& texto) {
    return vb::ValTecleado(texto);
}

db::Resultado MaterialTecnico::carga(const QString& tecnico) {
    m_tecnico = tecnico;
    m_lineas.clear();
    m_usos.clear();
    db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!v.estaAbierta())
        return db::Resultado::de(v, QStringLiteral("No se pudo abrir Ventas.mdb"));
    const bool ok = v.paraCada(
        QStringLiteral("SELECT Fecha, CBarras, Concepto, Uds FROM Mat_Tecn WHERE Vendedor = ? ORDER BY Fecha DESC, rowid"),
        {tecnico}, [&](const db::Cursor& c) {
            // The final true marks a row that came from the table: resta notes uses for such rows
            // alone, while inserta appends with false.
            m_lineas.append({c.esNulo(0) ? QString() : Basico::Fecha_Con_Barras(c.texto(0)), c.texto(1), c.texto(2),
                             Basico::Numero_SQL(float(c.real(3))), true});
        });
    return ok ? db::Resultado::bien() : db::Resultado::de(v, QStringLiteral("No se pudo leer el material del técnico"));
}

QString MaterialTecnico::validaEntrada(const QString& fecha, const QString& uds) {
    if (fecha.trimmed().isEmpty() || !vb::IsDate(fecha.trimmed()))
        return kFechaNoValida;
    if (unidades(uds) < 0)
        return kUnidadesNoValidas;
    return QString();
}

void MaterialTecnico::inserta(int fila, const QString& fecha, const QString& codigo, const QString& concepto,
                              const QString& uds) {
    if (fila >= 0 && fila < m_lineas.size()) {
        Linea& l = m_lineas[fila];
        l.fecha = fecha;
        l.codigo = codigo;
        l.concepto = concepto;
        l.uds = uds;
        return;
    }
    m_lineas.append({fecha, codigo, concepto, uds, false});
}

// With 5 units in the row and "2,5" asked for, 2.5 are left and written back as text; asking for
// all 5 removes the row. An empty quantity counts as 0 and passes. Rows after a removed one move
// up, so row numbers taken earlier no longer match.
bool MaterialTecnico::resta(int fila, const QString& cantidad, bool anotar) {
    if (fila < 0 || fila >= m_lineas.size())
        return false;
    Linea& l = m_lineas[fila];
    const float tiene = float(unidades(l.uds));
    const float q = float(unidades(cantidad));
    if (q < 0 || q > tiene)
        return false;
    // Noted before the row is changed or removed, as the entry copies its date, code and concept.
    // Uses of the same batch are added together: 1 and then 2 units give one entry of 3.
    if (anotar && l.leida) {
        const Uso uso{vb::CDateDia(l.fecha), l.codigo, l.concepto, q};
        bool sumado = false;
        for (Uso& u : m_usos)
            if (u.fecha == uso.fecha && u.codigo == uso.codigo && u.concepto == uso.concepto) {
                u.uds += q;
                sumado = true;
                break;
            }
        if (!sumado)
            m_usos.append(uso);
    }
    const float quedan = tiene - q;
    if (quedan <= 0)
        m_lineas.removeAt(fila);
    else
        l.uds = Basico::Numero_SQL(quedan);
    return true;
}

bool MaterialTecnico::devuelve(int fila, const QString& cantidad) {
    return resta(fila, cantidad, false);
}

bool MaterialTecnico::usa(int fila, const QString& cantidad) {
    return resta(fila, cantidad, true);
}

db::Resultado MaterialTecnico::guarda(const QDate& hoy) {
    QList<Basico::UnidadTrabajo::Adjunto> adjuntos;
    // Done before the unit of work starts, because the year file and its table must be there when
    // it is attached. With no uses the year database is neither created nor attached.
    if (!m_usos.isEmpty()) {
        // The uses need today's year database and its table.
        const int ano = hoy.year();
        QString error;
        if (!Basico::existeEnDatos(Basico::nombreBaseAno(ano)) && !Basico::Crea_Base_Ano(ano, &error))
            return db::Resultado::fallo(QStringLiteral("No se pudo crear la base de datos del año"), error);
        db::Base b = Basico::abreBase(Basico::nombreBaseAno(ano));
        if (!b.estaAbierta())
            return db::Resultado::de(b, QStringLiteral("No se pudo abrir la base de datos del año"));
        (void)esquema::aplica(b, esquema::anoMaterial());
        adjuntos << Basico::UnidadTrabajo::ano(ano);
    }
    Basico::UnidadTrabajo u(adjuntos);
    if (!u.activa())
        return u.inicio();
    db::Base& b = u.base();
    const QString noGuardado = QStringLiteral("No se pudo guardar el material del técnico");
    // Lines carry no row identity, so edits and removals are saved by deleting the technician's
    // rows and writing the list anew.
    if (!b.ejecuta(QStringLiteral("DELETE FROM Mat_Tecn WHERE Vendedor = ?"), {m_tecnico}))
        return db::Resultado::de(b, noGuardado);
    for (const Linea& l : m_lineas)
        if (!b.ejecuta(QStringLiteral("INSERT INTO Mat_Tecn (Vendedor, Fecha, CBarras, Concepto, Uds) VALUES (?, ?, ?, ?, ?)"),
                       {m_tecnico, textoSql(vb::CDateDia(l.fecha)), l.codigo, l.concepto, double(float(unidades(l.uds)))}))
            return db::Resultado::de(b, noGuardado);
    const QString dia = textoSql(hoy);
    for (const Uso& uso : m_usos)
        if (!b.ejecuta(QStringLiteral("INSERT INTO Mat_Usado (Vendedor, FEntrega, FDevolucion, CBarras, Concepto, Uds) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                       {m_tecnico, textoSql(uso.fecha), dia, uso.codigo, uso.concepto, double(float(uso.uds))}))
            return db::Resultado::de(b, noGuardado);
    db::Resultado r = u.confirma();
    // Emptied only after a confirmed save: earlier would lose the uses on a failure, and keeping
    // them would insert them twice at the next save.
    if (r)
        m_usos.clear();
    return r;
}

}  // namespace frmMatTecn
