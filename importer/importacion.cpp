#include "importer/importacion.h"

#include "importer/menu_importacion.h"
#include "importer/pasos.h"

#include "platform/db/base.h"
#include "platform/db/claves.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"
#include "platform/db/tipo_declarado.h"
#include "platform/db/transaccion.h"
#include "platform/vb/fechas.h"
#include "platform/vb/numeros.h"
#include "platform/vb/tecleado.h"

#include <QFileInfo>
#include <cmath>
#include <optional>
#include <limits>
#include <sqlite3.h>

namespace vertula {

QString Informe_Importacion::mensajeFinal() const {
    return rechazos.isEmpty() ? kFinSinErrores : kFinConErrores;
}

int Devuelve_Columna_Maxima(const QList<Campo_Definido>& campos) {
    int m = 1;
    for (const Campo_Definido& c : campos)
        m = std::max(m, c.Columna);
    return m;
}

namespace {

// A field with the column it writes, resolved once per run.
struct Destino {
    const Campo_Definido* campo = nullptr;
    QString nombre;         // column name as the file spells it
    QString sql;            // quoted
    db::Columna columna;
    bool claveIndexada = false;  // a text key with its key column
};

bool esEntera(db::TipoJet t) {
    return t == db::TipoJet::Long || t == db::TipoJet::Int || t == db::TipoJet::Byte || t == db::TipoJet::Counter ||
           t == db::TipoJet::YesNo;
}

// The value a cell gives a column, or the reason it cannot hold it.
struct Valor {
    QVariant valor;
    QString motivo;  // empty when the value is good
};

Valor numeroDe(const hoja::Celda& celda, const QString& texto, const db::Columna& col) {
    double n = 0.0;
    if (celda.esNumero()) {
        n = celda.numero();
    } else if (!texto.trimmed().isEmpty()) {
        const std::optional<double> leido = vb::LeeTecleado(texto, std::nullopt);
        if (!leido)
            return {{}, QStringLiteral("no es un número")};
        n = *leido;
    }
    if (!std::isfinite(n) || std::fabs(n) >= vb::kMaximoTecleado)
        return {{}, QStringLiteral("no es un número que la columna admita")};
    if (esEntera(col.tipo)) {
        const double r = vb::Round(n);
        double minimo = std::numeric_limits<qint32>::min(), maximo = std::numeric_limits<qint32>::max();
        if (col.tipo == db::TipoJet::Int) {
            minimo = -32768;
            maximo = 32767;
        } else if (col.tipo == db::TipoJet::Byte) {
            minimo = 0;
            maximo = 255;
        }
        if (r < minimo || r > maximo)
            return {{}, QStringLiteral("está fuera de lo que la columna admite")};
        return {qlonglong(r), {}};
    }
    return {n, {}};
}

Valor textoDe(const hoja::Celda& celda, const QString& texto, const db::Columna& col) {
    if (columnaDeFecha(col)) {
        if (texto.isEmpty())
            return {QVariant(), {}};
        QDate dia;
        if (celda.esNumero())  // a date cell of a workbook: days since 30/12/1899
            dia = QDate(1899, 12, 30).addDays(qint64(std::floor(celda.numero())));
        else
            dia = vb::CDateDia(texto);
        if (!dia.isValid())
            return {{}, QStringLiteral("no es una fecha")};
        return {db::textoFecha(dia), {}};
    }
    if (texto.isEmpty())
        return {QStringLiteral(" "), {}};
    const bool conLargo = col.tipo == db::TipoJet::VarChar || col.tipo == db::TipoJet::Char;
    if (conLargo && texto.size() > col.longitud)
        return {{}, QStringLiteral("tiene más de %1 caracteres").arg(col.longitud)};
    return {texto, {}};
}

// A failed statement that concerns only its row (a value the column or a
// constraint refuses), as opposed to one that stops the whole run (the
// disk, the lock).
bool falloDeFila(int codigo) {
    const int primario = codigo & 0xff;
    return primario == SQLITE_CONSTRAINT || primario == SQLITE_MISMATCH || primario == SQLITE_TOOBIG ||
           primario == SQLITE_RANGE;
}

QString lineaRechazo(int fila, const QString& campo, const QString& valor, const QString& motivo) {
    return QStringLiteral("El registro %1 no fue importado porque el valor «%2» del campo %3 %4.")
        .arg(fila)
        .arg(valor, campo, motivo);
}

}  // namespace

Informe_Importacion Vuelca_Datos(const Pedido_Importacion& pedido,
                                 const std::function<void(int fila, int filas)>& progreso) {
    Informe_Importacion inf;
    static const Hoja_Origen sinHoja;
    const Hoja_Origen& hoja = pedido.hoja ? *pedido.hoja : sinHoja;
    if (const QString aviso = Comprueba_Destino(pedido.campos, pedido.base, pedido.tabla); !aviso.isEmpty()) {
        inf.error = aviso;
        return inf;
    }
    db::Base base(pedido.base);
    if (!base.estaAbierta()) {
        inf.error = base.ultimoTexto();
        return inf;
    }
    const QString tabla = base.nombreTabla(pedido.tabla);
    QList<ColumnaDestino> columnas;
    for (const db::InfoColumna& i : base.columnas(tabla))
        columnas.append({i.nombre, db::columnaDeclarada(i.nombre, i.tipo)});
    if (tabla.isEmpty() || columnas.isEmpty()) {
        inf.error = base.ultimoTexto();
        return inf;
    }
    QStringList conClave;
    for (const db::ClavesTabla& c : db::clavesDe(base))
        if (db::pliega(c.tabla) == db::pliega(tabla))
            for (const QString& col : c.columnas)
                conClave << db::pliega(col);

    QList<Destino> destinos;
    for (const Campo_Definido& f : pedido.campos) {
        const ColumnaDestino* c = buscaColumna(columnas, f.Nombre);
        Destino d{&f, c->nombre, db::comillas(c->nombre), c->tipo, false};
        d.claveIndexada = f.esTexto() && conClave.contains(db::pliega(c->nombre));
        destinos.append(d);
    }
    // The constant assignments, with their targets checked.
    struct AsignacionSql {
        QString sql;  // "\"Destino\" = ..."
        QVariant valor;  // bound when the source is a number
    };
    QList<AsignacionSql> asignaciones;
    for (const QString& linea : pedido.asignaciones) {
        const std::optional<Asignacion> a = leeAsignacion(linea);
        if (!a)
            continue;
        const ColumnaDestino* destino = buscaColumna(columnas, a->destino);
        const Destino* origen = nullptr;
        for (const Destino& d : destinos)
            if (d.campo->Nombre == a->origen)
                origen = &d;
        if (!origen && !vb::IsNumeric(a->origen))
            continue;  // neither a field nor a number: not applied, as the definition file intends
        if (!destino) {
            inf.avisos << QStringLiteral("La asignación «%1» no se aplicó: la tabla %2 no tiene la columna %3.")
                              .arg(linea, tabla, a->destino);
            continue;
        }
        if (origen)
            asignaciones.append({db::comillas(destino->nombre) + QStringLiteral(" = ") + origen->sql, {}});
        else
            asignaciones.append({db::comillas(destino->nombre) + QStringLiteral(" = ?"), vb::CDbl(a->origen)});
    }
    QString sqlAsignaciones;
    db::Parametros valoresAsignaciones;
    for (const AsignacionSql& a : asignaciones) {
        sqlAsignaciones += (sqlAsignaciones.isEmpty() ? QString() : QStringLiteral(", ")) + a.sql;
        if (a.valor.isValid())
            valoresAsignaciones << a.valor;
    }
    if (!sqlAsignaciones.isEmpty())
        sqlAsignaciones = QStringLiteral("UPDATE ") + db::comillas(tabla) + QStringLiteral(" SET ") + sqlAsignaciones +
                          QStringLiteral(" WHERE rowid = ?");

    db::Transaccion unidad(base);
    if (!unidad.activa()) {
        inf.error = unidad.inicio().texto;
        return inf;
    }
    const QString t = db::comillas(tabla);
    // The highest number of each counter so far.
    QList<qint64> contadores(destinos.size(), 0);
    for (int i = 0; i < destinos.size(); ++i) {
        const Destino& d = destinos.at(i);
        if (!d.campo->esContador())
            continue;
        qint64 maximo = 0;
        bool ok = true;
        if (!columnaDeTexto(d.columna)) {
            // A number column: its maximum within the counter's 32 bits.
            const quint64 antes = base.contadorFallos();
            const QVariant v = base.consultaValor(QStringLiteral("SELECT MAX(") + d.sql + QStringLiteral(") FROM ") + t +
                                                  QStringLiteral(" WHERE ") + d.sql +
                                                  QStringLiteral(" BETWEEN -2147483648 AND 2147483647"));
            ok = base.contadorFallos() == antes;
            maximo = v.isValid() ? std::max<qint64>(0, qint64(vb::Round(v.toDouble()))) : 0;
        } else
            ok = base.paraCada(QStringLiteral("SELECT ") + d.sql + QStringLiteral(" FROM ") + t +
                                          QStringLiteral(" WHERE ") + d.sql + QStringLiteral(" IS NOT NULL"),
                                      {}, [&](const db::Cursor& c) {
                                          const QVariant v = c.valor(0);
                                          const double n = v.typeId() == QMetaType::QString ? vb::Val(v.toString())
                                                                                            : v.toDouble();
                                          if (n >= std::numeric_limits<qint32>::min() &&
                                              n <= std::numeric_limits<qint32>::max())
                                              maximo = std::max(maximo, qint64(vb::Round(n)));
                                      });
        if (!ok) {
            inf.error = base.ultimoTexto();
            return inf;
        }
        contadores[i] = maximo;
    }

    const int m = Devuelve_Columna_Maxima(pedido.campos);
    int vacias = 0;
    for (int n = 1;; ++n) {
        if (!hoja.Tiene_Datos_Fila(n, m)) {
            if (++vacias > 30)
                break;
            continue;
        }
        vacias = 0;
        inf.leidas = n;
        if (progreso)
            progreso(n, hoja.filas());
        // The row's values, paired fields only.
        QStringList textos(destinos.size());
        for (int j = 0; j < destinos.size(); ++j)
            if (destinos.at(j).campo->Columna > 0)
                textos[j] = hoja.Lee_Celda(n, destinos.at(j).campo->Columna);
        QString rechazo;
        for (int j = 0; j < destinos.size() && rechazo.isEmpty(); ++j) {
            const Campo_Definido& f = *destinos.at(j).campo;
            if (f.Columna > 0 && f.Requerido == 1 && textos.at(j).isEmpty())
                rechazo = QStringLiteral("El registro %1 no fue importado porque el campo %2 estaba vacío.")
                              .arg(n)
                              .arg(f.Descripcion);
        }
        QList<QVariant> valores(destinos.size());
        for (int j = 0; j < destinos.size() && rechazo.isEmpty(); ++j) {
            const Destino& d = destinos.at(j);
            if (d.campo->esContador())
                continue;
            const bool emparejado = d.campo->Columna > 0;
            const hoja::Celda vacia;
            const hoja::Celda& celda = emparejado ? hoja.celda(n, d.campo->Columna) : vacia;
            const Valor v = d.campo->esTexto() ? textoDe(celda, textos.at(j), d.columna)
                                               : numeroDe(celda, textos.at(j), d.columna);
            if (!v.motivo.isEmpty())
                rechazo = lineaRechazo(n, d.campo->Descripcion, textos.at(j), v.motivo);
            valores[j] = v.valor;
        }
        if (!rechazo.isEmpty()) {
            inf.rechazos << rechazo;
            continue;
        }
        // The lookup by the key fields that hold a value.
        QString criterio;
        db::Parametros claves;
        for (int j = 0; j < destinos.size(); ++j) {
            const Destino& d = destinos.at(j);
            if (d.campo->Clave != 1 || d.campo->Columna <= 0 || textos.at(j).isEmpty())
                continue;
            criterio += criterio.isEmpty() ? QString() : QStringLiteral(" AND ");
            if (d.claveIndexada) {
                criterio += db::expresionClave(d.nombre) + QStringLiteral(" = ?");
                claves << db::pliega(valores.at(j).toString());
            } else {
                criterio += d.sql + QStringLiteral(" = ?");
                claves << valores.at(j);
            }
        }
        qint64 fila = 0;
        const quint64 fallosAntes = base.contadorFallos();
        if (!criterio.isEmpty()) {
            const QVariant v = base.consultaValor(QStringLiteral("SELECT rowid FROM ") + t + QStringLiteral(" WHERE ") +
                                                      criterio + QStringLiteral(" LIMIT 1"),
                                                  claves);
            if (base.contadorFallos() != fallosAntes) {
                inf.error = base.ultimoTexto();
                return inf;
            }
            fila = v.isValid() ? v.toLongLong() : 0;
        }
        const bool encontrado = fila != 0;
        const QList<qint64> contadoresAntes = contadores;
        // A row of one statement is whole or not at all by itself; a row
        // with assignments (two statements) gets a savepoint.
        std::optional<db::Transaccion> paso;
        if (!sqlAsignaciones.isEmpty())
            paso.emplace(base);
        bool bien = !paso || paso->activa();
        if (bien && encontrado) {
            // A record found gets its paired fields only.
            QString sets;
            db::Parametros params;
            for (int j = 0; j < destinos.size(); ++j) {
                const Destino& d = destinos.at(j);
                if (d.campo->esContador() || d.campo->Columna <= 0)
                    continue;
                sets += sets.isEmpty() ? QString() : QStringLiteral(", ");
                if (!d.campo->esTexto() && d.campo->Modo != 1)
                    sets += d.sql + QStringLiteral(" = COALESCE(") + d.sql + QStringLiteral(", 0) + ?");
                else
                    sets += d.sql + QStringLiteral(" = ?");
                params << valores.at(j);
            }
            if (!sets.isEmpty()) {
                params << fila;
                bien = base.ejecuta(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET ") + sets +
                                        QStringLiteral(" WHERE rowid = ?"),
                                    params);
            }
        } else if (bien) {
            QStringList cols, marcas;
            db::Parametros params;
            for (int j = 0; j < destinos.size(); ++j) {
                const Destino& d = destinos.at(j);
                cols << d.sql;
                marcas << QStringLiteral("?");
                if (d.campo->esContador()) {
                    ++contadores[j];
                    params << (columnaDeTexto(d.columna) ? QVariant(QString::number(contadores.at(j)))
                                                         : QVariant(contadores.at(j)));
                } else {
                    params << valores.at(j);
                }
            }
            bien = base.ejecuta(QStringLiteral("INSERT INTO ") + t + QStringLiteral(" (") + cols.join(u',') +
                                    QStringLiteral(") VALUES (") + marcas.join(u',') + QStringLiteral(")"),
                                params);
            if (bien)
                fila = base.ultimoId();
        }
        if (bien && !sqlAsignaciones.isEmpty())
            bien = base.ejecuta(sqlAsignaciones, db::Parametros(valoresAsignaciones) << fila);
        if (bien && paso) {
            const db::Resultado r = paso->commit();
            bien = r.ok;
        }
        if (!bien) {
            const int codigo = base.ultimoCodigo();
            const QString texto = base.ultimoTexto();
            if (paso) {
                paso->toleraFallos();
                paso->rollback();
            } else {
                unidad.toleraFallos();
            }
            if (!falloDeFila(codigo)) {
                inf.error = texto;
                inf.anadidos = inf.actualizados = 0;
                return inf;
            }
            contadores = contadoresAntes;
            inf.rechazos << QStringLiteral("El registro %1 no fue importado: %2").arg(n).arg(texto);
            continue;
        }
        ++(encontrado ? inf.actualizados : inf.anadidos);
    }
    const db::Resultado r = unidad.commit();
    if (!r.ok) {
        inf.error = r.texto;
        inf.anadidos = inf.actualizados = 0;
        return inf;
    }
    inf.ok = true;
    return inf;
}

}  // namespace vertula

namespace vertula {

QString Comprueba_Destino(const QList<Campo_Definido>& campos, const QString& ruta, const QString& tabla) {
    if (tablaVedada(tabla))
        return kAvisoTablaVedada.arg(tabla);
    if (!QFileInfo(ruta).isFile())
        return QStringLiteral("No se encuentra la base de datos %1.").arg(ruta);
    db::Base base(ruta);
    if (!base.estaAbierta())
        return QStringLiteral("No se puede abrir la base de datos %1: %2").arg(ruta, base.ultimoTexto());
    const QString nombre = base.nombreTabla(tabla);
    if (nombre.isEmpty())
        return QStringLiteral("La tabla %1 no existe en la base de datos %2.").arg(tabla, ruta);
    if (tablaVedada(nombre))
        return kAvisoTablaVedada.arg(nombre);
    QList<ColumnaDestino> columnas;
    for (const db::InfoColumna& i : base.columnas(nombre))
        columnas.append({i.nombre, db::columnaDeclarada(i.nombre, i.tipo)});
    return compruebaCamposEnTabla(campos, columnas, nombre);
}

}  // namespace vertula
