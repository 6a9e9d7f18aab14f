#pragma once
// An import kind's field definitions (six lines a field, an end record
// whose first line is empty, then constant assignments) and the pairing of
// its fields with worksheet columns on the wizard's second page.

#include "platform/files/declaracion_registros.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vertula {

struct Campo_Definido {
    QString Nombre;       // column of the target table
    QString Descripcion;  // what the user sees
    int Tipo = 0;         // 0 counter, 1 text, other number
    int Modo = 0;         // numbers: 1 replaces, other adds
    int Clave = 0;        // 1: part of the lookup
    int Requerido = 0;    // 1: paired and never empty; 3: paired
    int Columna = -1;     // worksheet column, -1 unpaired (set at the run)

    bool esContador() const { return Tipo == 0; }
    bool esTexto() const { return Tipo == 1; }
    bool esRequerido() const { return Requerido == 1 || Requerido == 3; }
    // "Código(*)" for a required field.
    QString textoElemento() const;
};

struct Definicion_Campos {
    QList<Campo_Definido> Campos;
    QStringList Asignaciones;
};

// A field-definition file declared: groups of six lines, the first two
// texts taken whole, the other four whole numbers (the leading number,
// rounded half to even, 16-bit); a group whose first line is empty ends
// the fields and the lines after it are the assignments. `fichero` is the
// name the messages give.
ficheros::DeclaracionRegistros declaracionCampos(const QString& fichero);
Definicion_Campos definicionDe(const ficheros::LecturaRegistros& lectura);
// The definition of a file's text (named "campos.txt" in its messages).
Definicion_Campos leeDefinicion(const QByteArray& texto);
// The definition file at that path; lectura (when given) keeps what was
// read, its messages and whether the file was there.
Definicion_Campos leeDefinicionDe(const QString& ruta, ficheros::LecturaRegistros* lectura = nullptr);

// A constant assignment line "Destino = Origen"; nothing for a line
// without "=".
struct Asignacion {
    QString destino;
    QString origen;
};
std::optional<Asignacion> leeAsignacion(const QString& linea);

inline constexpr int kColumnasEmparejables = 10;

// The pairing panel's state: the unpaired fields (cmbCampos), the free
// columns (cmbColumnas) and the pairings (Grid2), each in the order it was
// filled. Each item keeps its field's position, so two fields of one
// description stay two.
class Correspondencias {
public:
    struct Elemento {
        QString texto;
        int posicion = -1;  // index in Campos, from 0
    };
    struct Pareja {
        int posicion = -1;
        QString textoCampo;
        int columna = 0;  // 1 to 10
        QString textoColumna() const;
    };

    // The fields of the kind offered (all but the counters); every column
    // free; no pairing.
    explicit Correspondencias(const QList<Campo_Definido>& campos = {});
    // The page's reset when it is shown: every column free, no pairing,
    // the fields list as it stands.
    void reinicia();

    const QList<Elemento>& campos() const { return m_campos; }
    const QList<int>& columnas() const { return m_columnas; }
    const QList<Pareja>& parejas() const { return m_parejas; }

    // Pairs the field item and the column item at these indexes; false
    // (with nothing changed) when either is not chosen (-1 or out of range).
    bool anade(int elementoCampo, int elementoColumna);
    // Puts a pairing's field and column back in their lists at their order.
    bool quita(int pareja);

    // The first required field left unpaired, as the warning names it; empty
    // when there is none.
    QString avisoRequeridos() const;

    // The fields with Columna set from the pairings (the others -1).
    QList<Campo_Definido> emparejados(QList<Campo_Definido> campos) const;

private:
    QList<Elemento> m_campos;
    QList<int> m_columnas;
    QList<Pareja> m_parejas;
};

inline const QString kAvisoSinSeleccion = QStringLiteral("Se ha de seleccionar el campo y su columna correspondiente.");
inline const QString kAvisoRequerido = QStringLiteral("Es preciso fijar la correspondencia de ");

}  // namespace vertula
