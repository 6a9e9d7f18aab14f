#pragma once
// The SQL console "Programación SQL": a database name and one statement,
// run on "&Ejecutar" or F6 after a question (consola_sql.h does the work).
// Modal; both boxes start empty at every opening. Esc closes it.

#include "platform/ui/teclas.h"

#include <QDialog>
#include <QVariant>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmSQL : public QDialog, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmSQL(QWidget* padre = nullptr);

    // Centred in the main window and shown modally.
    static void Entrar();
    // The statements of Auto.sql (consolaSql::Auto_Actualiza).
    static void Auto_Actualiza();

    // The question, then the statement on the database; the window stays.
    void Ejecutar();

    QLineEdit* txtNombre() const { return m_nombre; }
    QPlainTextEdit* txtSQL() const { return m_sql; }
    QPushButton* Command1() const { return m_command1; }
    QPushButton* Command7() const { return m_command7; }
    QVariant respuesta() const { return {}; }

    void teclaAceptar() override { Ejecutar(); }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QLineEdit* m_nombre = nullptr;
    QPlainTextEdit* m_sql = nullptr;
    QPushButton* m_command1 = nullptr;
    QPushButton* m_command7 = nullptr;
};
