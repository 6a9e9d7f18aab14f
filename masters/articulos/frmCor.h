#pragma once
// The editor of one name table (families, brands, locations, banks, repair
// states, whole-document discount kinds): the names in order, a box to add
// one, and the delete of the one selected.

#include "masters/comun/tablas_nombres.h"
#include "platform/ui/teclas.h"

#include <QWidget>

class QLineEdit;
class QListWidget;

class frmCor : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmCor(QWidget* padre = nullptr);

    // Opens the editor on a table with its caption ("Gestión de Marcas"...);
    // an editor already open takes the new table and caption.
    static void Entrar(nombres::Tabla tabla);
    // The caption each table is opened with.
    static QString titulo(nombres::Tabla tabla);

    nombres::Tabla Nom_Field() const { return m_tabla; }
    // False when the table could not be read: the user was told and the
    // window is closed.
    bool fijaTabla(nombres::Tabla tabla);
    // Add (the add button, Enter in the box) and delete (the delete button).
    void Anade();
    void Elimina();
    QStringList nombres() const;

    // Enter in the box adds; the shared keys do not move on from it.
    bool enterPasaDeCampo(QWidget*) const override { return false; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool Rellena();

    nombres::Tabla m_tabla = nombres::Tabla::Familia;
    QLineEdit* m_texto = nullptr;
    QListWidget* m_lista = nullptr;
};
